#pragma once

#include <QSqlDatabase>
#include <QString>

// The office database on a PostgreSQL server. Where a path to the office file may be given, a location
// "postgresql://USER[:PASSWORD]@HOST[:PORT]/DBNAME" names an office on a server instead. The connection then
// runs on a driver of ours around the toolkit's PostgreSQL driver, which adapts every statement (the windows'
// own, and those the table models build) to the server; functions and operators made with the schema do
// the rest.
namespace server {

// Whether the text names a server rather than a file.
bool isLocation(const QString& text);

// The parts of a location; false when the text is no valid location.
struct Location {
    QString user;
    QString password;
    QString host;
    int port = -1;
    QString database;
};
bool parseLocation(const QString& text, Location* location);

// The same server, another database.
QString withDatabase(const QString& location, const QString& database);

// Replaces db (registered but not open) by a connection of the same name on the server named by location,
// and opens it. A server that cannot be reached, or a location that is not valid, fails.
bool open(QSqlDatabase& db, const QString& location);

// Opens a connection of its own (any name but the default) on the server; check isOpen().
QSqlDatabase addConnection(const QString& connectionName, const QString& location);

// Whether the connection runs on a server.
bool isServer(const QSqlDatabase& db);

// The statement in the server's dialect: [Name] and "Name" become the server's lower-case names, [T]![C]
// becomes [T].[C], user names the users table, "a IS b" compares null-safely, orderings put empty values
// where the office file puts them, and the office file's engine settings (PRAGMA) have no meaning here.
QString adapted(const QString& statement);

// Runs SQL text (several statements allowed) as it stands, without adapting it; returns the error or an
// empty text.
QString execScript(const QSqlDatabase& db, const QString& script);

// The schema of the office database on a server, as SQL text.
QString schemaText();

// Makes the office's tables, views and functions in the empty database of the open connection. Refuses a
// database that already holds tables. Returns an empty text or what went wrong.
QString createSchema(const QSqlDatabase& db);

// Brings the server's statistics and map of visible rows up to date after rows were written in bulk (a demo
// office, a copy): the lists' plans rest on them, and the receipts read their indexes alone. Runs outside any
// transaction. Returns an empty text or what went wrong.
QString analyze(const QSqlDatabase& db);

// The tables of the office, in the order they are copied.
QStringList officeTables();

} // namespace server
