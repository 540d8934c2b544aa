/*
 * Keeps generated companies from one run to the next by copying whole databases, as files in
 * SQLite and as template databases in PostgreSQL, both named by a hash of the key. Restaurar and
 * Guardar act on the company that strConexion names, while RestaurarCarpeta and GuardarCarpeta act
 * on a given folder. In all four, datos.txt marks a complete entry: saving writes it last in a
 * ".nueva" folder and then renames that folder, and restoring looks for it first. Escribir and
 * Leer turn an EmpresaGenerada into text and back, so a caller can store it as the data of an
 * entry.
 */
#include "EmpresaGuardada.h"
#include "core/datos/Esquema.h"
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QUuid>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

using namespace basConexiones;

namespace EmpresaGuardada {

namespace {

// La huella de los pasos del esquema (el programa los trae adentro): una empresa guardada con otros
// pasos ya no sirve.
QString HuellaEsquema() {
    // File name, number and text of each step go into the hash in order, so editing, adding or
    // reordering a step gives another key. The first 16 hex digits are kept.
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const Esquema::Paso& p : Esquema::Pasos()) {
        h.addData(p.archivo.toUtf8());
        h.addData(QByteArray::number(p.numero));
        h.addData(p.texto.toUtf8());
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

// Twenty hex digits, whatever characters the key has. The result therefore works as a folder name
// and, after "bench_", as an unquoted PostgreSQL name of 26 characters.
QString Huella(const QString& clave) {
    return QString::fromLatin1(QCryptographicHash::hash(clave.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

// La carpeta de los archivos de la clave (SQLite y los datos del benchmark).
QString CarpetaDe(const QString& clave) { return Carpeta() + QLatin1Char('/') + Huella(clave); }

// La base de PostgreSQL de una clave.
QString BaseDe(const QString& clave) { return QStringLiteral("bench_") + Huella(clave); }

// Un comando en la base "postgres" del servidor de la cadena de la empresa; devuelve la primera
// columna de la primera fila (vacía si no hay).
QString AdminPg(const QString& sql) {
    // The server text has the form host:port/database: "localhost:5433/empresa" gives
    // "localhost:5433" here, and BaseEmpresaPg takes the "empresa" part.
    const Cadena c = Cadena::Leer(strConexion);
    const QString servidor = c.server.section(QLatin1Char('/'), 0, 0);
    const QString nombre = QStringLiteral("erp_bench_guardada_") + QUuid::createUuid().toString(QUuid::Id128);
    QString r, falla;
    {
        // The inner block destroys the query and the connection object before removeDatabase,
        // which needs the connection out of use. The session goes to "postgres" because PostgreSQL
        // can't drop the database a session is connected to. An error waits in falla until the
        // connection has been removed, and only then is thrown.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
        db.setHostName(servidor.section(QLatin1Char(':'), 0, 0));
        db.setPort(servidor.section(QLatin1Char(':'), 1, 1).toInt());
        db.setDatabaseName(QStringLiteral("postgres"));
        db.setUserName(c.uid.isEmpty() ? QStringLiteral("postgres") : c.uid);
        if (!db.open()) {
            falla = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql)) falla = q.lastError().text();
            else if (q.next()) r = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(nombre);
    if (!falla.isEmpty()) throw std::runtime_error(("empresa guardada: " + falla).toStdString());
    return r;
}

// Una copia de una base con CREATE DATABASE ... TEMPLATE: la de origen no puede tener otras sesiones
// (las de la empresa recién cerradas pueden tardar un momento en irse).
void CopiarBasePg(const QString& nueva, const QString& origen) {
    // Up to 51 attempts with 100 ms between them, about 5 seconds of waiting. Every SQL error is
    // retried, not just the one about open sessions, and the last one reaches the caller.
    for (int intento = 0;; ++intento) {
        try {
            AdminPg(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nueva, origen));
            return;
        } catch (const std::runtime_error&) {
            if (intento >= 50) throw;
            QThread::msleep(100);
        }
    }
}

// La base de PostgreSQL de la empresa de strConexion.
QString BaseEmpresaPg() { return Cadena::Leer(strConexion).server.section(QLatin1Char('/'), 1); }

// La carpeta de las bases SQLite de la empresa de strConexion.
QString CarpetaEmpresaSQLite() { return Cadena::Leer(strConexion).server; }

// Replaces an existing destination file. The error_code form avoids the library's own exception,
// so callers get a runtime_error that names the source file.
void Copiar(const QString& desde, const QString& hasta) {
    std::error_code e;
    std::filesystem::copy_file(desde.toStdString(), hasta.toStdString(), std::filesystem::copy_options::overwrite_existing, e);
    if (e) throw std::runtime_error("empresa guardada: no se pudo copiar " + desde.toStdString() + ": " + e.message());
}

} // namespace

QString Carpeta() { return qEnvironmentVariable("ERP_BENCH_CACHE"); }

// For example, "balance" in SQLite with size "1000000" and version "1" gives
// "balance-sqlite-1000000-1-" and the schema hash. A change in any part leads to another folder
// and leaves the earlier entry on disk.
QString Clave(const QString& nombre, Motor motor, const QString& tamano, const QString& version) {
    return QStringList{nombre, motor == Motor::PostgreSQL ? QStringLiteral("postgresql") : QStringLiteral("sqlite"), tamano, version,
                       HuellaEsquema()}
        .join(QLatin1Char('-'));
}

bool Restaurar(const QString& clave, QByteArray& datos) {
    if (Carpeta().isEmpty()) return false;
    QFile f(CarpetaDe(clave) + QStringLiteral("/datos.txt"));
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A PostgreSQL entry lives in two places, the folder and the server, and both must be present.
    // The check comes before anything is closed or dropped, so a false result leaves the company
    // as it was.
    const bool pg = Cadena::Leer(strConexion).motor == Motor::PostgreSQL;
    if (pg && AdminPg(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '%1'").arg(BaseDe(clave))).isEmpty()) return false;
    datos = f.readAll();
    // The company's databases are about to be replaced, so no session of the program may still
    // hold them.
    CerrarConexiones();
    if (pg) {
        const QString base = BaseEmpresaPg();
        // CREATE DATABASE fails if the name exists, so the empty company goes first; FORCE ends
        // the sessions that remain on it. The saved database only serves as template and stays
        // available for later runs.
        AdminPg(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
        CopiarBasePg(base, BaseDe(clave));
    } else {
        const QDir guardada(CarpetaDe(clave));
        for (const QString& archivo : guardada.entryList({QStringLiteral("*.db")}, QDir::Files))
            Copiar(guardada.filePath(archivo), CarpetaEmpresaSQLite() + QLatin1Char('/') + archivo);
    }
    std::fprintf(stderr, "empresa guardada: %s\n", qPrintable(clave));
    return true;
}

void Guardar(const QString& clave, const QByteArray& datos) {
    // Con la carpeta o sin ella, la medición empieza con la base recién abierta (como la abre el
    // programa), igual que la de una empresa guardada.
    CerrarConexiones();
    if (Carpeta().isEmpty()) return;
    // The earlier entry is deleted before the new one is built, so a failure halfway leaves no
    // entry instead of a mixed one. A ".nueva" folder left by an interrupted run is deleted too.
    const QString carpeta = CarpetaDe(clave), nueva = carpeta + QStringLiteral(".nueva");
    QDir(nueva).removeRecursively();
    QDir(carpeta).removeRecursively();
    QDir().mkpath(nueva);
    if (Cadena::Leer(strConexion).motor == Motor::PostgreSQL) {
        // By now the old datos.txt is gone, so an interruption between this drop and the final
        // rename reads as "not saved".
        AdminPg(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(BaseDe(clave)));
        CopiarBasePg(BaseDe(clave), BaseEmpresaPg());
    } else {
        const QDir empresa(CarpetaEmpresaSQLite());
        for (const QString& archivo : empresa.entryList({QStringLiteral("*.db")}, QDir::Files))
            Copiar(empresa.filePath(archivo), nueva + QLatin1Char('/') + archivo);
    }
    // Los datos al final: sin ellos la clave no está guardada.
    QFile f(nueva + QStringLiteral("/datos.txt"));
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) throw std::runtime_error("empresa guardada: no se pudieron escribir los datos");
    f.close();
    // The rename publishes the entry in one step. It needs the destination name free, which the
    // removal above ensures.
    if (!QDir().rename(nueva, carpeta)) throw std::runtime_error("empresa guardada: no se pudo renombrar la carpeta");
}

// Only the existence of datos.txt is checked, not its content. Unlike Restaurar, this neither
// closes connections nor looks at strConexion; files with other names in the destination stay
// there.
bool RestaurarCarpeta(const QString& clave, const QString& carpeta) {
    if (Carpeta().isEmpty() || !QFile::exists(CarpetaDe(clave) + QStringLiteral("/datos.txt"))) return false;
    const QDir guardada(CarpetaDe(clave));
    QDir().mkpath(carpeta);
    for (const QString& archivo : guardada.entryList({QStringLiteral("*.db")}, QDir::Files))
        Copiar(guardada.filePath(archivo), carpeta + QLatin1Char('/') + archivo);
    std::fprintf(stderr, "empresa guardada: %s\n", qPrintable(clave));
    return true;
}

void GuardarCarpeta(const QString& clave, const QString& carpeta) {
    if (Carpeta().isEmpty()) return;
    const QString destino = CarpetaDe(clave), nueva = destino + QStringLiteral(".nueva");
    QDir(nueva).removeRecursively();
    QDir(destino).removeRecursively();
    QDir().mkpath(nueva);
    const QDir origen(carpeta);
    for (const QString& archivo : origen.entryList({QStringLiteral("*.db")}, QDir::Files))
        Copiar(origen.filePath(archivo), nueva + QLatin1Char('/') + archivo);
    QFile f(nueva + QStringLiteral("/datos.txt"));
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("empresa guardada: no se pudieron escribir los datos");
    // The folder name is only a hash, so the key is stored as readable text inside it.
    f.write(clave.toUtf8());
    f.close();
    if (!QDir().rename(nueva, destino)) throw std::runtime_error("empresa guardada: no se pudo renombrar la carpeta");
}

// One line per field, the name first and then its values separated by spaces, such as "partes 1 2
// 3" or "cierre 2023-12-31". An empty list leaves just the name.
QByteArray Escribir(const EmpresaGenerada& e) {
    QByteArray t;
    const auto lista = [&t](const char* nombre, const auto& v) {
        t += nombre;
        for (const auto x : v) t += ' ' + QByteArray::number(qint64(x));
        t += '\n';
    };
    lista("imputables", e.imputables);
    lista("partes", e.partes);
    lista("secciones", e.secciones);
    t += "cierre " + e.cierre.toString(Qt::ISODate).toLatin1() + '\n';
    t += "inicio " + e.inicio.toString(Qt::ISODate).toLatin1() + '\n';
    t += "renglones " + QByteArray::number(e.renglones) + '\n';
    t += "asientos " + QByteArray::number(e.asientos) + '\n';
    return t;
}

// Lines may come in any order. Unknown names, and the empty line after the final line break, match
// nothing; a field without a line keeps its initial value.
EmpresaGenerada Leer(const QByteArray& texto) {
    EmpresaGenerada e;
    for (const QByteArray& linea : texto.split('\n')) {
        const QList<QByteArray> p = linea.split(' ');
        const QByteArray& que = p.value(0);
        for (qsizetype i = 1; i < p.size(); ++i) {
            if (que == "imputables") e.imputables.push_back(p[i].toLongLong());
            else if (que == "partes") e.partes.push_back(p[i].toLongLong());
            else if (que == "secciones") e.secciones.push_back(p[i].toInt());
        }
        if (que == "cierre") e.cierre = QDate::fromString(QString::fromLatin1(p.value(1)), Qt::ISODate);
        else if (que == "inicio") e.inicio = QDate::fromString(QString::fromLatin1(p.value(1)), Qt::ISODate);
        else if (que == "renglones") e.renglones = p.value(1).toLongLong();
        else if (que == "asientos") e.asientos = p.value(1).toLongLong();
    }
    return e;
}

} // namespace EmpresaGuardada
