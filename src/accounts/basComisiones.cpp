// Lo que comparten las comisiones: redondeos al par, valores de la instalación, clase del
// comprobante, recordsets en memoria y la vista previa.
#include "accounts/basComisiones.h"
#include "accounts/basLecturasCtaCte.h"
#include "accounts/basSaldosCtaCte.h"
#include "core/datos/basConexiones.h"
#include "core/base/Entorno.h"
#include "core/ayudas/Progreso.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"

namespace basComisiones {

// Takes a fraction counted in ten-thousandths and rounds it to the given decimals, ties going to
// the even digit. With 2 decimals escala is 100: 12450/1 gives q 124 and remainder 50, a tie on an
// even q, so 1.24; 12350/1 gives q 123, odd, so it also becomes 1.24. Decimals outside 0 to 4 are
// brought to the nearest limit. The denominator must not be zero.
Importe FraccionPar(__int128 numerador, __int128 denominador, int decimales) {
    if (decimales < 0) decimales = 0;
    if (decimales > 4) decimales = 4;
    __int128 escala = 1;
    for (int i = decimales; i < 4; ++i) escala *= 10;
    // Moves the sign to the numerator so that d is positive; the comparison with twice the
    // remainder depends on it.
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    const __int128 d = denominador * escala;
    __int128 q = numerador / d;
    const __int128 r = numerador % d;
    const __int128 doble = 2 * (r < 0 ? -r : r);
    // The direction comes from the numerator because q may be 0 and have no sign: -60/1 with 2
    // decimals gives q 0 and remainder -60, and must end at -0.01.
    if (doble > d || (doble == d && q % 2 != 0)) q += numerador < 0 ? -1 : 1;
    return Importe::DesdeDiezmilesimos128(q * escala);
}

Importe RedondearPar(const Importe& a, int decimales) { return a.Redondear(decimales, Importe::Mitades::AlPar); }

Importe MultiplicarPar(const Importe& a, const Importe& b, int decimales) {
    return Importe::Proporcion(a, b, Importe(1), decimales, Importe::Mitades::AlPar);
}

Importe DividirPar(const Importe& a, const Importe& b, int decimales) { return a.Dividir(b, decimales, Importe::Mitades::AlPar); }

// 12100 ten-thousandths, that is 1.21.
Importe Iva121() { return Importe::DesdeDiezmilesimos(12100); }

namespace {
const QString OpcionIdsComision = QStringLiteral("optCommissionIds");
}

// This reader and the two below look up their key inside the same option, optCommissionIds, and
// pass on the caller's default.
QString Texto(const char* clave, const char* porOmision) {
    return basSaldosCtaCte::TextoOpcion(OpcionIdsComision, QString::fromLatin1(clave), QString::fromUtf8(porOmision));
}

qint64 Numero(const char* clave, qint64 porOmision) {
    return basSaldosCtaCte::NumeroOpcion(OpcionIdsComision, QString::fromLatin1(clave), porOmision);
}

QList<qint64> Numeros(const char* clave, const char* porOmision) {
    return basSaldosCtaCte::NumerosOpcion(OpcionIdsComision, QString::fromLatin1(clave), QString::fromUtf8(porOmision));
}

// The name is trimmed and put in lower case, and a blank option falls back to "central".
// TablaCompanera is called for its effect alone; its result isn't used.
QString BaseCentral() {
    QString base = ValorOpcion(QStringLiteral("optCentralDatabase")).trimmed().toLower();
    if (base.isEmpty()) base = QStringLiteral("central");
    basLecturasCtaCte::TablaCompanera(base, QStringLiteral("CabFac"));   // la registra si existe
    return base;
}

// Compares the start of the name, case included, so "REC 5" is a Recibo but "rec 5" is Otra. One
// debit note prefix begins with a space, so names must not be trimmed before they get here.
Clase ClaseTipo(const QString& nombre) {
    auto empieza = [&](const char* p) { return nombre.startsWith(QLatin1String(p)); };
    if (empieza("MINUTA")) return Clase::Minuta;
    if (empieza("ORDEN DE PAGO")) return Clase::OrdenPago;
    if (empieza("N.D.") || empieza(" NOTA DEBITO")) return Clase::NotaDebito;
    if (empieza("FC") || empieza("FAC.")) return Clase::Factura;
    if (empieza("NC") || empieza("N.C.")) return Clase::NotaCredito;
    if (empieza("REC")) return Clase::Recibo;
    return Clase::Otra;
}

QString TextoNumero(const Importe& v) { return Formato::Texto(QVariant::fromValue(v)); }

QString TextoPorcentaje(const Importe& v) { return TextoNumero(v) + QLatin1Char('%'); }

// Both parts are trimmed: "0001" and "123 " give "0001-123". Null values count as empty text,
// leaving just the hyphen.
QString Comprobante(const QVariant& prefijo, const QVariant& numero) {
    return prefijo.toString().trimmed() + QLatin1Char('-') + numero.toString().trimmed();
}

// The order of the columns matters, because Agregar fills the fields by position.
Recordset EnMemoria(const std::vector<Columna>& columnas) {
    Recordset rs = Recordset::Nuevo();
    for (const Columna& c : columnas) rs.AgregarCampo(basLecturasCtaCte::CampoEnMemoria(c.nombre, c.tipo, c.largo));
    return rs;
}

// Values beyond the last field are ignored; with fewer values than fields, the remaining ones stay
// as AddNew left them.
void Agregar(Recordset& rs, const QVariantList& valores) {
    rs.AddNew();
    for (int i = 0; i < valores.size() && i < rs.FieldCount(); ++i) rs.Fields(i).SetValue(valores[i]);
}

// An absent amount becomes an invalid QVariant, which keeps it apart from a real zero.
QVariant Valor(const std::optional<Importe>& v) { return v ? QVariant::fromValue(*v) : QVariant(); }

namespace {
// One pointer per thread, so a progress set in one thread isn't seen by reads made in another.
thread_local Progreso* g_progresoComisiones = nullptr;
}

// Sets the progress for as long as the object lives and then puts the earlier one back, so these
// scopes can be nested. They must end in reverse order and on the same thread, and the Progreso
// must outlive the scope.
BajoProgreso::BajoProgreso(Progreso* progreso) : anterior_(g_progresoComisiones) { g_progresoComisiones = progreso; }
BajoProgreso::~BajoProgreso() { g_progresoComisiones = anterior_; }

// With a progress in force the query goes through it, otherwise straight to the connection, so
// calculations can use the same call in both cases. Total and Avanzar do nothing when there is no
// progress.
Recordset Leer(const QString& sql, const QVariantList& valores) {
    return g_progresoComisiones ? g_progresoComisiones->Leer(sql, valores) : basConexiones::GetRs(sql, valores);
}

void Total(int pasos) {
    if (g_progresoComisiones) g_progresoComisiones->Total(pasos);
}

void Avanzar() {
    if (g_progresoComisiones) g_progresoComisiones->Avanzar();
}

// The first text of each pair is the name Previsualizar hands to the report server, so it has to
// match the one the report uses.
Encabezados EncabezadosPeriodo(const QDate& desde, const QDate& hasta, const QString& zona) {
    return {{QStringLiteral("FldInicio11"), desde.toString(QStringLiteral("dd-MM-yyyy"))},
            {QStringLiteral("FldFIN11"), hasta.toString(QStringLiteral("dd-MM-yyyy"))},
            {QStringLiteral("FldFecImp"), Formato::FechaHora(Entorno::Ahora())},
            {QStringLiteral("LBLZONA"), zona}};
}

void Previsualizar(int reporte, Recordset rs, const Encabezados& encabezados) {
    clsReportServer srv;
    for (const auto& [nombre, valor] : encabezados) srv.AgregarDatosReporte(nombre, valor);
    // A recordset just filled with Agregar is left on its last row; this takes it back to the
    // start. The check avoids moving in an empty one.
    if (rs.RecordCount() > 0) rs.MoveFirst();
    srv.ShowReportRS(reporte, rs, true, 1);
}

} // namespace basComisiones
