// Las cobranzas de los entes recaudadores: importar un archivo de "BANCO ROELA" de N pagos (por
// omisión 50.000; --renglones=N) de 2.000 afiliados (lectura, afiliados y repetidos de una vez, y el
// reemplazo de las filas sin tomar en una transacción) y grabar una planilla de 5.000 filas como
// recibos (con "Verificar"; la mitad encuentra su ítem). SQLite siempre; PostgreSQL cuando
// ERP_TEST_PG nombra un servidor. Informa p50 y p95 en ms.
//
//   build/bench/bench_cobranzas [--renglones=50000] [opciones de Google Benchmark]
#include "MedicionBench.h"
#include "CajasPrueba.h"
#include "ContabilidadPrueba.h"
#include "PadronPrueba.h"
#include "core/base/Dialogos.h"
#include "treasury/clsCobranzasBancarias.h"
#include <QDir>
#include <QFile>

using namespace basConexiones;

namespace {

// Must hold its final value before Empresa first runs: the file is written once per engine with
// this many records, and ImportarArchivo later reports this variable, not a result of the import,
// as its row count.
qint64 g_pagos = 50000;
constexpr int Afiliados = 2000;
constexpr int FilasPlanilla = 5000;

struct EmpresaCobranzas {
    std::unique_ptr<JuegoDeBases> bases;
    qint64 banco = 0;
    std::vector<qint64> clientes;
    QString archivo;
};

// One slot per engine, keyed by int(Motor). The closing callback in main empties the map, so the
// databases are released there and not during static destruction.
std::map<int, std::unique_ptr<EmpresaCobranzas>>& Empresas() {
    static std::map<int, std::unique_ptr<EmpresaCobranzas>> e;
    return e;
}

// Builds a fixed-width record of 103 characters (8+8+8+11+8+1+59). Payment 0 carries amount
// 00000010000 and account 00000001; payment 2000 comes back to account 00000001. The reference
// contains n, so no two records of the file are equal.
QByteArray Renglon(qint64 n) {
    const qint64 cuenta = n % Afiliados + 1;
    return QByteArray("20240310") + "20240315" + "00000000" + QByteArray::number(10000 + n % 900).rightJustified(11, '0') +
           QByteArray::number(cuenta).rightJustified(8, '0') + " " + QByteArray("REF" + QByteArray::number(n)).leftJustified(59, ' ');
}

EmpresaCobranzas& Empresa(Motor m) {
    auto& e = Empresas()[int(m)];
    if (!e) {
        e = std::make_unique<EmpresaCobranzas>();
        const QString carpeta = MedicionBench::Carpeta().path() + QStringLiteral("/%1").arg(int(m));
        QDir().mkpath(carpeta);
        e->bases = std::make_unique<JuegoDeBases>(m, carpeta);
        const auto ids = crearCuentas({CuentaPrueba("01010102", "BANCO NACION").trabajaCon("BCO").caja("0002"),
                                       CuentaPrueba("01010201", "DEUDORES").caja("0004")});
        e->banco = ids[0];
        const qint64 categoria = crearCategoria(CategoriaPrueba("ASOCIADOS").cuenta(ids[1]));
        Transaccion t;
        // The account numbers 1 to 2,000 are the ones Renglon yields with n % Afiliados + 1; both
        // must keep the same range or some payments would name an account that was not created
        // here.
        for (int i = 1; i <= Afiliados; ++i)
            Ejecutar(QStringLiteral("INSERT INTO Clientes (NroCtaCte, Nombre, CategoriaId) VALUES (?, ?, ?)"),
                     {i, QStringLiteral("AFILIADO %1").arg(i), categoria});
        t.Commit();
        // The inserts leave ClienteId to the database, so the ids are read back in account order:
        // clientes[0] belongs to account 1 and clientes[1999] to account 2000.
        for (Recordset rs = GetRs(QStringLiteral("SELECT ClienteId FROM Clientes ORDER BY NroCtaCte")); !rs.Eof(); rs.MoveNext())
            e->clientes.push_back(rs.Valor(0).toLongLong());
        // These three bytes sit directly before the first record, with no line break. At 105 bytes
        // per record with its CRLF, 50,000 payments give a file of 5,250,003 bytes.
        QByteArray b = "ABC";
        for (qint64 n = 0; n < g_pagos; ++n) b += Renglon(n) + "\r\n";
        e->archivo = carpeta + QStringLiteral("/roela.txt");
        // The local QFile closes and flushes when this block ends, so the file is complete before
        // an import opens it.
        QFile f(e->archivo);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
    // Runs on every call, not just the first: main builds one company after another, and the last
    // one built would otherwise stay selected for the other engine's benchmark.
    strConexion = e->bases->Cadena();
    Sistema().AbrirRs();
    fijarParametrosCaja({});
    return *e;
}

void ImportarArchivo(benchmark::State& s) {
    EmpresaCobranzas& e = Empresa(MedicionBench::MotorDe(s));
    const qint64 filas = MedicionBench::Medir(s, [&] {
        clsCobranzasBancarias::Importar(ArchivosCobranza::Roela, e.archivo);
        return qint64(g_pagos);
    });
    s.counters["pagos"] = double(filas);
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

void GrabarPlanilla(benchmark::State& s) {
    EmpresaCobranzas& e = Empresa(MedicionBench::MotorDe(s));
    // Goes into each reference (V0-0, then V1-0), so a later iteration does not repeat the
    // references of an earlier one.
    int vuelta = 0;
    const qint64 filas = MedicionBench::Medir(s, [&] {
        // Una planilla nueva de "CONVENIO": la mitad de las filas con su ítem abierto.
        clsCobranzasBancarias::Revision r;
        {
            Transaccion t;
            for (int k = 0; k < FilasPlanilla; ++k) {
                ArchivosCobranza::Pago p;
                p.fechaPago = QDate(2024, 3, 10);
                p.fechaVcto = QDate(2024, 3, 15);
                p.importe = Importe(100 + k % 50);
                p.referencia = QStringLiteral("V%1-%2").arg(vuelta).arg(k);
                r.pagos.push_back(p);
                r.clientes.push_back(e.clientes[size_t(k) % e.clientes.size()]);
                // Even rows get an open item with the same client and amount: k = 2 gives
                // clientes[2] and 102. As the 2,000 clients are an even number, odd rows fall on
                // odd indexes, whose clients receive no item here. Rows 0, 2000 and 4000 share
                // client and amount, so that client has three equal items.
                if (k % 2 == 0)
                    Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, NroAsiento, TipoComprobanteId, Importe, DH, Cancelado) "
                                            "VALUES (?, ?, 18000001, 3, ?, 1, 0)"),
                             {r.clientes.back(), QDateTime(QDate(2024, 2, 1), QTime(0, 0)), QVariant::fromValue(p.importe)});
            }
            t.Commit();
        }
        ++vuelta;
        // The order matters: the payments are stored, the sheet is read back from storage,
        // Verificar works on that sheet and Grabar receives the same object.
        clsCobranzasBancarias::Guardar(ArchivosCobranza::Convenio, r);
        auto planilla = clsCobranzasBancarias::Planilla(ArchivosCobranza::Convenio);
        clsCobranzasBancarias::Verificar(planilla);
        clsCobranzasBancarias::Grabar(ArchivosCobranza::Convenio, e.banco, planilla);
        return qint64(planilla.size());
    });
    s.counters["filas"] = double(filas);
    s.SetLabel(MedicionBench::NombreMotor(MedicionBench::MotorDe(s)).toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return MedicionBench::Principal(
        argc, argv, MedicionBench::Carpeta().path(), g_pagos,
        [] {
            Dialogos::Instalar(std::make_shared<Dialogos::Guionado>());
            // Both the database and the file are built before any benchmark is registered, so
            // their cost stays out of the measurements.
            for (const MotorPrueba& m : MotoresDePrueba()) Empresa(m.motor);
            MedicionBench::RegistrarPorMotor("ImportarArchivoRoela", ImportarArchivo, 0, 3);
            MedicionBench::RegistrarPorMotor("GrabarPlanilla5000", GrabarPlanilla, 0, 3);
        },
        [] { Empresas().clear(); });
}
