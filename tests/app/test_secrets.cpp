#include "testsupport.h"

#include "app/loginuser.h"
#include "app/secretstore.h"
#include "app/settingscipher.h"
#include "app/settingskeys.h"
#include "app/startup.h"
#include "data/database.h"
#include "data/password.h"
#include "data/server.h"
#include "data/serversecret.h"
#include "data/sql.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using testsupport::child;

// What is kept secret: users' passwords, a server's password, and what users typed, out of every log.
class TestSecrets : public QObject {
    Q_OBJECT

private:
    static inline QStringList messages;
    static void capture(QtMsgType, const QMessageLogContext&, const QString& message) { messages << message; }

    // Every message written while it lives, whatever the logging rules let through.
    struct Capture {
        QtMessageHandler previous;
        Capture() : previous(qInstallMessageHandler(capture)) { messages.clear(); }
        ~Capture() { qInstallMessageHandler(previous); }
    };

    static QString sealed(const QString& value) { return SettingsCipher(settingskeys::cipherKey).encryptToText(value); }
    static QString stored(const char* key) {
        QSettings settings(settingskeys::organization, settingskeys::application);
        return SettingsCipher(settingskeys::cipherKey).decryptToText(settings.value(key).toString());
    }

    // Types like a keyboard; letters outside ASCII arrive as the text of a key press, as from a French layout.
    static void keys(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() < 128)
                QTest::keyClick(widget, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // Types the name and password and presses Return; the box that may answer is closed, its text returned.
    static QString logIn(LoginUser& dialog, const QString& name, const QString& secret) {
        auto* names = child<QComboBox>(&dialog, "connectionNamesComboBox");
        names->clearEditText();
        keys(names->lineEdit(), name);
        auto* field = child<QLineEdit>(&dialog, "passwordLineEdit");
        field->clear();
        keys(field, secret);
        auto answer = testsupport::answerMessageBox(QStringLiteral("OK"));
        QTest::keyClick(field, Qt::Key_Return);
        return answer->seenText();
    }

    static QString storedPassword(const QString& name) {
        QSqlQuery query;
        query.prepare(QStringLiteral("select Password from user where Name = ?"));
        query.addBindValue(name);
        return query.exec() && query.next() ? query.value(0).toString() : QString();
    }

    static QString tool() {
        return qEnvironmentVariable("KELVORA_BINARY_DIR") + QStringLiteral("/tools/kelvora-db/kelvora-db");
    }

private slots:
    void init() { QSettings(settingskeys::organization, settingskeys::application).clear(); }

    void olderPlainPasswordsLogInAndBecomeHashes() {
        testsupport::TempOffice office;
        QVERIFY(office.isValid());
        QVERIFY(office.exec("insert into user (Name, Password, Role) values ('Dr Benali', 'Secret', 1), "
                            "('Sophie', 'sophie', 3), ('Léa', 'l''été', 4), ('Vide', NULL, 1)"));
        {
            LoginUser dialog;
            dialog.show();
            QCOMPARE(logIn(dialog, "Dr Benali", "secret"),
                     QStringLiteral("\nMot de passe n'est pas  valide !  \t\t\n"));
            QCOMPARE(storedPassword("Dr Benali"), QStringLiteral("Secret"));
            logIn(dialog, "Dr Benali", "Secret");
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        const QString hash = storedPassword("Dr Benali");
        QVERIFY(password::isHash(hash));
        QVERIFY(password::matches(hash, "Secret"));
        QVERIFY(!password::matches(hash, "secret"));
        QVERIFY(password::hashed("Secret") != hash); // salted

        // The hash logs in from now on; the rest of the office is hashed at the next start.
        {
            LoginUser dialog;
            dialog.show();
            logIn(dialog, "Dr Benali", "Secret");
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(password::hashPlainPasswords(), 2);
        QCOMPARE(office.value("select count(*) from user where Password not like '$argon2id$%'").toInt(), 0);
        QCOMPARE(office.value("select count(*) from user where Password is null").toInt(), 1);
        QCOMPARE(password::hashPlainPasswords(), 0);
        {
            LoginUser dialog;
            dialog.show();
            logIn(dialog, QStringLiteral("Léa"), QStringLiteral("l'été"));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
    }

    void repeatedWrongPasswordsWaitLongerEachTime() {
        testsupport::TempOffice office;
        QVERIFY(office.isValid());
        QVERIFY(office.exec("insert into user (Name, Password, Role) values ('Dr Benali', 'Secret', 1), "
                            "('Sophie', 'sophie', 3)"));
        const int unit = LoginUser::retryDelayUnit;
        LoginUser::retryDelayUnit = 300;
        LoginUser dialog;
        dialog.show();
        for (int attempt = 1; attempt < LoginUser::freeAttempts; ++attempt)
            QCOMPARE(logIn(dialog, "Dr Benali", "x"), QStringLiteral("\nMot de passe n'est pas  valide !  \t\t\n"));
        QVERIFY(logIn(dialog, "Dr Benali", "x").contains(QLatin1String("Trop d'essais")));

        // Even the right password waits; another user does not.
        QVERIFY(logIn(dialog, "Dr Benali", "Secret").contains(QLatin1String("Trop de mots de passe")));
        QCOMPARE(dialog.userId, -1);
        {
            LoginUser other;
            other.show();
            logIn(other, "Sophie", "sophie");
            QCOMPARE(other.result(), int(QDialog::Accepted));
        }
        QTest::qWait(350);
        // Once more wrong after the wait: the next wait is twice as long.
        QVERIFY(logIn(dialog, "Dr Benali", "y").contains(QLatin1String("Trop d'essais")));
        QTest::qWait(350);
        QVERIFY(logIn(dialog, "Dr Benali", "Secret").contains(QLatin1String("Trop de mots de passe")));
        QTest::qWait(300);
        logIn(dialog, "Dr Benali", "Secret");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        LoginUser::retryDelayUnit = unit;
    }

    void serverPasswordLeavesTheSettings() {
        const QString bare = QStringLiteral("postgresql://kelvora@db.cabinet.lan:5432/cabinet");
        const QString full = QStringLiteral("postgresql://kelvora:p%40ss%2Fw0rd@db.cabinet.lan:5432/cabinet");
        QCOMPARE(server::withoutPassword(full), bare);
        QCOMPARE(server::withPassword(bare, QStringLiteral("p@ss/w0rd")), full);
        server::Location parts;
        QVERIFY(server::parseLocation(full, &parts));
        QCOMPARE(parts.password, QStringLiteral("p@ss/w0rd"));

        // Stored as earlier versions stored it: moved out at start, into a file that only its owner reads.
        {
            QSettings settings(settingskeys::organization, settingskeys::application);
            settings.setValue(settingskeys::databaseLocationChoice, sealed("c"));
            settings.setValue(settingskeys::databasePath, sealed(full));
            QCOMPARE(secretstore::connectLocation(settings, startup::databasePath(settings)), full);
        }
        QCOMPARE(stored(settingskeys::databasePath), bare);
        QFile file(secretstore::fallbackFile());
        QVERIFY(file.exists());
        QCOMPARE(file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(secretstore::read(bare), QStringLiteral("p@ss/w0rd"));
        {
            QSettings settings(settingskeys::organization, settingskeys::application);
            QCOMPARE(secretstore::connectLocation(settings, startup::databasePath(settings)), full);
        }

        // The login shows the location without it, keeps it on OK, and keeps a new one typed there apart.
        LoginUser dialog;
        dialog.show();
        auto* path = child<QLineEdit>(&dialog, "lineEdit");
        QCOMPARE(path->text(), bare);
        child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
        testsupport::grabToFile(&dialog, QStringLiteral("loginuser-server-location"));
        logIn(dialog, "personne", "x");
        QCOMPARE(stored(settingskeys::databasePath), bare);
        QCOMPARE(secretstore::read(bare), QStringLiteral("p@ss/w0rd"));

        path->setText(QStringLiteral("postgresql://kelvora:nouveau@db.cabinet.lan:5432/cabinet"));
        logIn(dialog, "personne", "x");
        QCOMPARE(path->text(), bare);
        QCOMPARE(stored(settingskeys::databasePath), bare);
        QCOMPARE(secretstore::read(bare), QStringLiteral("nouveau"));
        QVERIFY(!QSettings(settingskeys::organization, settingskeys::application)
                     .value(settingskeys::databasePath)
                     .toString()
                     .contains(QLatin1String("nouveau")));
    }

    void serverPasswordInNoMessage() {
        const QString secret = QStringLiteral("Zq7secretpw");
        const QStringList bad = {"postgresql://kelvora:Zq7secretpw@127.0.0.1:1/cabinet", // nothing listens there
                                 "postgresql://kelvora:Zq7secretpw@127.0.0.1:1/",        // no database
                                 "postgresql://kelvora:Zq7secretpw@/cabinet",            // no host
                                 "postgresql://:Zq7secretpw@127.0.0.1:1/cabinet",        // no user
                                 "postgresql://kelvora:Zq7secretpw",                     // half typed
                                 "postgresql:/kelvora:Zq7secretpw@127.0.0.1/cabinet",    // one slash: taken for a file
                                 "POSTGRESQL://kelvora:Zq7secretpw@127.0.0.1:1/a/b",     // a path for a name
                                 "postgresql://kelvora:Zq7 secretpw@127.0.0.1:1/cabinet"};
        {
            Capture capture;
            server::scrubMessages();
            for (const QString& location : bad) {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bad"));
                db.setDatabaseName(startup::connectionString(location));
                QVERIFY(!database::open(db));
                qWarning().noquote() << "Tried" << location;
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("bad"));
            }
            for (const QString& message : std::as_const(messages))
                QVERIFY2(!message.contains(QLatin1String("secretpw")), qPrintable(message));
            QVERIFY(messages.size() >= bad.size());
        }
        for (const QString& location : bad) {
            for (const QStringList& arguments :
                 {QStringList{"sql", location, "select 1"}, QStringList{"copy", location, location + "2"}}) {
                QProcess process;
                process.start(tool(), arguments);
                QVERIFY(process.waitForFinished(60000));
                QCOMPARE(process.exitCode(), 1);
                const QString output =
                    QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
                QVERIFY2(!output.contains(QLatin1String("secretpw")), qPrintable(output));
                QVERIFY(!output.contains(secret.left(3) + QLatin1String("secret")));
            }
        }
    }

    void sessionWritesNoStatementNorTypedValue() {
        testsupport::TempOffice office;
        QVERIFY(office.isValid());
        QVERIFY(office.exec("insert into user (Name, Password, Role) values ('Sophie', 'sophie', 3)"));
        QVERIFY(
            office.exec("insert into Patients (Nom, Antecedent_G) values ('Dupontel Marc', 'Allergie pénicilline')"));
        Capture capture;
        // A failure says what failed, without what was typed.
        QVERIFY(!sql::exec("select * from Patients where Nom = 'Dupontel Marc' and Absente = 12"));
        database::closeDefaultConnection();
        if (!testsupport::serverLocation().isEmpty()) {
            QSettings settings(settingskeys::organization, settingskeys::application);
            settings.setValue(settingskeys::databaseLocationChoice, sealed("c"));
            settings.setValue(settingskeys::databasePath, sealed(office.databasePath()));
        }

        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->inherits("QMainWindow"))
                    window->close();
        });
        closer.start(300);
        testsupport::ModalAnswer login([](QWidget* widget) {
            auto* dialog = qobject_cast<LoginUser*>(widget);
            QVERIFY(dialog);
            logIn(*dialog, "Sophie", "sophie");
        });
        QCOMPARE(startup::run(), 0);
        QVERIFY(login.answered());

        bool failureSaid = false;
        for (const QString& message : std::as_const(messages)) {
            failureSaid = failureSaid || message.contains(QLatin1String("Absente"), Qt::CaseInsensitive);
            QVERIFY2(!message.contains(QLatin1String("Dupontel")) && !message.contains(QLatin1String("pénicilline")) &&
                         !message.contains(QLatin1String("sophie")),
                     qPrintable(message));
            for (const char* word : {"select ", "insert ", "update "})
                QVERIFY2(!message.startsWith(QLatin1String(word), Qt::CaseInsensitive), qPrintable(message));
        }
        QVERIFY(failureSaid);
    }

    void statementLogOnDemand() {
        testsupport::TempOffice office;
        QVERIFY(office.isValid());
        Capture capture;
        QLoggingCategory::setFilterRules(QStringLiteral("kelvora.sql.debug=true"));
        sql::exec("select count(*) from Patients where Nom = 'Dupontel'");
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(messages.join('\n').contains(QLatin1String("Nom = 'Dupontel'")));
        QCOMPARE(sql::withoutValues("update T set a = 'l''été', b = 12, [c2] = x2 where \"Nom 3\" = -4.5"),
                 QStringLiteral("update T set a = ?, b = ?, [c2] = x2 where \"Nom 3\" = -?"));
    }
};

KELVORA_TEST(TestSecrets)
#include "test_secrets.moc"
