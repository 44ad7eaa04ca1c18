// kelvora-db: creates office databases (files, or databases on a PostgreSQL server), runs single statements on
// them and copies an office from one to another.
//   kelvora-db create PATH|LOCATION [--user NAME --password PASS] [--demo [--years N [--surnames N]]]
//   kelvora-db sql PATH|LOCATION "STATEMENT"
//   kelvora-db copy FROM TO
//   kelvora-db backup OFFICE FOLDER, restore BACKUP TARGET, check OFFICE [--fix] (see commands.h)
//   kelvora-db receipts PATH|LOCATION --from DD-MM-YYYY --to DD-MM-YYYY [--doctor ID] --csv
// A LOCATION is postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME.

#include "commands.h"
#include "office.h"
#include "recall.h"
#include "receiptscommand.h"

#include "data/database.h"
#include "data/officecopy.h"
#include "data/schema.h"
#include "data/server.h"
#include "data/serversecret.h"
#include "data/sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

namespace {

constexpr char defaultUserName[] = "admin";
constexpr char defaultPassword[] = "admin";
constexpr int maxYears = 60;

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int usage() {
    err() << "usage: kelvora-db create PATH|LOCATION [--user NAME --password PASS]\n"
             "                         [--demo [--years N [--surnames N]]]\n"
             "       kelvora-db sql PATH|LOCATION \"STATEMENT\"\n"
             "       kelvora-db copy FROM TO\n"
             "       kelvora-db backup PATH|LOCATION FOLDER\n"
             "       kelvora-db restore BACKUP PATH|LOCATION\n"
             "       kelvora-db check PATH|LOCATION [--fix]\n"
             "       kelvora-db recall PATH|LOCATION [--months N] --csv\n"
             "       kelvora-db receipts PATH|LOCATION --from DD-MM-YYYY --to DD-MM-YYYY [--doctor ID] --csv\n"
             "where LOCATION is postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME\n";
    err().flush();
    return 2;
}

int fail(const QString& message) {
    err() << "kelvora-db: " << server::scrubbed(message) << "\n";
    err().flush();
    return 1;
}

bool openFile(const QString& path, QString* problem) {
    if (!server::isLocation(path))
        *problem = database::checkFile(path);
    if (!problem->isEmpty())
        return false;
    QSqlDatabase db = database::addDefaultConnection();
    db.setDatabaseName(path);
    if (!database::open(db)) {
        *problem = QStringLiteral("%1 cannot be opened").arg(path);
        return false;
    }
    return true;
}

// Tabs and line breaks inside a value would break the columns of the output.
QString cell(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("<%1 bytes>").arg(value.toByteArray().size());
    QString text = value.toString();
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return text;
}

int create(const QStringList& arguments) {
    if (arguments.isEmpty())
        return usage();
    const QString path = arguments.first();
    QString userName = QString::fromLatin1(defaultUserName);
    QString password = QString::fromLatin1(defaultPassword);
    bool demo = false;
    int years = 0;
    int surnames = 0;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == QLatin1String("--demo")) {
            demo = true;
        } else if (option == QLatin1String("--years") && i + 1 < arguments.size()) {
            bool ok = false;
            years = arguments.at(++i).toInt(&ok);
            if (!ok || years < 1 || years > maxYears)
                return usage();
        } else if (option == QLatin1String("--surnames") && i + 1 < arguments.size()) {
            bool ok = false;
            surnames = arguments.at(++i).toInt(&ok);
            if (!ok || surnames < 1)
                return usage();
        } else if ((option == QLatin1String("--user") || option == QLatin1String("--password")) &&
                   i + 1 < arguments.size()) {
            (option == QLatin1String("--user") ? userName : password) = arguments.at(++i);
        } else {
            return usage();
        }
    }
    if (userName.trimmed().isEmpty())
        return fail(QStringLiteral("the first user needs a name"));
    if ((years > 0 && !demo) || (surnames > 0 && years == 0))
        return usage();

    const bool onServer = server::isLocation(path);
    if (!onServer) {
        if (QFileInfo::exists(path))
            return fail(QStringLiteral("%1 already exists; it is left as it is").arg(path));
        const QFileInfo info(path);
        QDir().mkpath(info.absolutePath());
        const QString error = schema::createDatabaseFile(path);
        if (!error.isEmpty())
            return fail(error);
    }

    QString problem;
    if (openFile(path, &problem)) {
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        db.transaction();
        // On a server the tables are made in the same transaction: a failure leaves the database empty.
        if (onServer)
            problem = server::createSchema(db);
        if (problem.isEmpty())
            problem = office::fillReferenceLists();
        if (problem.isEmpty())
            problem = office::addFirstUser(userName, password);
        if (problem.isEmpty() && demo)
            problem = years > 0 ? office::fillYears(userName, years, surnames) : office::fillDemo(userName);
        if (problem.isEmpty() && !db.commit())
            problem = db.lastError().text();
        if (!problem.isEmpty())
            db.rollback();
        else if (onServer)
            problem = server::analyze(db);
        db = QSqlDatabase();
    }
    database::closeDefaultConnection();
    if (!problem.isEmpty()) {
        if (!onServer)
            QFile::remove(path); // a half-filled new file is of no use to anyone
        return fail(problem);
    }
    out() << "Created " << server::withoutPassword(path) << (demo ? " with the demo office" : "");
    if (years > 0)
        out() << " of " << years << (years == 1 ? " year" : " years");
    out() << "\n";
    return 0;
}

int runStatement(const QStringList& arguments) {
    if (arguments.size() != 2)
        return usage();
    QString problem;
    if (!openFile(arguments.at(0), &problem))
        return fail(problem);

    int status = 0;
    {
        QSqlQuery query;
        if (!sql::exec(query, arguments.at(1))) {
            status = fail(query.lastError().text());
        } else {
            const QSqlRecord record = query.record();
            if (!record.isEmpty()) {
                QStringList names;
                for (int i = 0; i < record.count(); ++i)
                    names << record.fieldName(i);
                out() << names.join(QLatin1Char('\t')) << "\n";
                while (query.next()) {
                    QStringList values;
                    for (int i = 0; i < record.count(); ++i)
                        values << cell(query.value(i));
                    out() << values.join(QLatin1Char('\t')) << "\n";
                }
            }
            out().flush();
        }
    }
    database::closeDefaultConnection();
    return status;
}

int copy(const QStringList& arguments) {
    if (arguments.size() != 2)
        return usage();
    const QString& from = arguments.at(0);
    const QString& to = arguments.at(1);
    if (!server::isLocation(to) && QFileInfo::exists(to))
        return fail(QStringLiteral("%1 already exists; it is left as it is").arg(to));
    QString problem;
    if (!openFile(from, &problem))
        return fail(problem);
    if (!server::isLocation(to))
        QDir().mkpath(QFileInfo(to).absolutePath());
    {
        QSqlDatabase source = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        problem = database::copyOffice(source, to);
    }
    database::closeDefaultConnection();
    if (!problem.isEmpty())
        return fail(problem);
    out() << "Copied " << server::withoutPassword(from) << " to " << server::withoutPassword(to) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Statements are written to the debug output as they run; here only their failures matter.
    QLoggingCategory::setFilterRules(QStringLiteral("kelvora.sql.debug=false"));

    QStringList arguments = app.arguments().mid(1);
    // The password of a location given on the command line appears in no message, ours or the toolkit's.
    server::scrubMessages();
    for (const QString& argument : std::as_const(arguments)) {
        QString password;
        server::withoutPassword(argument, &password);
        server::keepSecret(password);
    }
    if (arguments.isEmpty())
        return usage();
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("create"))
        return create(arguments);
    if (command == QLatin1String("sql"))
        return runStatement(arguments);
    if (command == QLatin1String("copy"))
        return copy(arguments);
    const auto safekeeping = command == QLatin1String("backup")    ? commands::backup
                             : command == QLatin1String("restore") ? commands::restore
                             : command == QLatin1String("check")   ? commands::check
                                                                   : nullptr;
    if (safekeeping) {
        const int status = safekeeping(arguments);
        return status == 2 ? usage() : status;
    }
    if (command == QLatin1String("recall"))
        return recallCommand(arguments);
    if (command == QLatin1String("receipts"))
        return receiptsCommand(arguments);
    return usage();
}
