#include "vat/basLibroIVA.h"
#include "core/base/ErrorErp.h"
#include "core/datos/basConexiones.h"
#include "clients/basListaIds.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/sesion/Opciones.h"
#include <QLocale>

namespace basLibroIVA {

namespace {
const QString OpcionLocalidadIVA = QStringLiteral("OpcionLibroIVAPorLocalidad");
}

QString N0(const QString& columna) { return QStringLiteral("COALESCE(IVA.%1, 0)").arg(columna); }

QString SinParte() { return QStringLiteral("Clientes.ClienteId IS NULL"); }

QString Cliente() { return QStringLiteral("CASE WHEN %1 THEN IVA.Nombre ELSE Clientes.Nombre END").arg(SinParte()); }

QString Cuit() { return QStringLiteral("CASE WHEN %1 THEN IVA.CUIT ELSE Clientes.CUIT END").arg(SinParte()); }

QString IngBrutos() { return QStringLiteral("CASE WHEN %1 THEN IVA.IngBrutos ELSE Clientes.IngBrutosNro END").arg(SinParte()); }

QString Numero() {
    return QStringLiteral("RTRIM(COALESCE(IVA.Letra, '')) || ' ' || %1 || '-' || %2")
        .arg(basConexiones::Relleno(QStringLiteral("COALESCE(IVA.Prefijo, 0)"), 4), basConexiones::Relleno(QStringLiteral("COALESCE(IVA.Nro, 0)"), 8));
}

QString Comprobante() {
    return QStringLiteral("CASE WHEN COALESCE(IVA.Detalle, '') <> '' THEN IVA.Detalle ELSE TiposComprobantes.Nombre END");
}

QString LetraFiscal() {
    return QStringLiteral("CASE WHEN COALESCE(AFIPResponsables.abrevia, '') <> '' THEN AFIPResponsables.abrevia WHEN COALESCE(IVA.CUIT, '') = '' "
                          "THEN 'CF.' WHEN COALESCE(IVA.IVAInsc, 0) <> 0 THEN 'RIN' WHEN COALESCE(IVA.Monotributo, 0) <> 0 THEN 'MON' ELSE '' END");
}

QStringList Importes(std::initializer_list<const char*> columnas) {
    QStringList l;
    for (const char* c : columnas) l << QStringLiteral("%1 AS %2").arg(N0(QString::fromLatin1(c)), QString::fromLatin1(c));
    return l;
}

QString Diferencia(bool conPrecio) {
    QString tot;
    for (const char* c :
         {"Gravado", "Monotributo", "Exento", "NoGravado", "IVAInsc", "IVANoInsc", "RIngBrutos", "RGanancias", "RIVA", "PercepIVA", "PercepIB"})
        tot += N0(QString::fromLatin1(c)) + QStringLiteral(" + ");
    if (conPrecio && Opcion(QStringLiteral("OpcionLibroIVAPercepcionEnPrecio"))) tot += N0(QStringLiteral("Precio")) + QStringLiteral(" + ");
    return tot + N0(QStringLiteral("ImpInterno")) + QStringLiteral(" - ") + N0(QStringLiteral("Total"));
}

NoGravadoDelLibro NoGravadoSegunOpciones() {
    if (Opcion(QStringLiteral("OpcionLibroIVANoGravadoConExento"))) return NoGravadoDelLibro::ConExento;
    if (Opcion(QStringLiteral("OpcionLibroIVANoGravadoConImpInterno"))) return NoGravadoDelLibro::ConImpInterno;
    return NoGravadoDelLibro::Solo;
}

QString NoGravado(NoGravadoDelLibro suma) {
    switch (suma) {
    case NoGravadoDelLibro::ConExento: return N0(QStringLiteral("NoGravado")) + QStringLiteral(" + ") + N0(QStringLiteral("Exento"));
    case NoGravadoDelLibro::ConImpInterno: return N0(QStringLiteral("NoGravado")) + QStringLiteral(" + ") + N0(QStringLiteral("ImpInterno"));
    case NoGravadoDelLibro::Solo: break;
    }
    return N0(QStringLiteral("NoGravado"));
}

QStringList ColumnasImpresas(NoGravadoDelLibro suma) {
    const QString cero = QStringLiteral("0");
    return {(suma == NoGravadoDelLibro::ConExento ? cero : N0(QStringLiteral("Exento"))) + QStringLiteral(" AS ExentoImpreso"),
            (suma == NoGravadoDelLibro::ConImpInterno ? cero : N0(QStringLiteral("ImpInterno"))) + QStringLiteral(" AS ImpInternoImpreso"),
            N0(QStringLiteral("IVANoInsc")) + QStringLiteral(" AS IVANoInscImpreso")};
}

QString RetPercep(PercepcionesEnPercepIVA percepIva, bool conPrecio) {
    QString r = QStringLiteral("%1 + %2 + %3").arg(N0(QStringLiteral("RIVA")), N0(QStringLiteral("RGanancias")), N0(QStringLiteral("RIngBrutos")));
    if (percepIva == PercepcionesEnPercepIVA::IVA) r += QStringLiteral(" + ") + N0(QStringLiteral("PercepIB"));
    else if (percepIva == PercepcionesEnPercepIVA::IngresosBrutos) r += QStringLiteral(" + ") + N0(QStringLiteral("PercepIVA"));
    if (conPrecio && Opcion(QStringLiteral("OpcionLibroIVAPercepcionEnPrecio"))) r += QStringLiteral(" + ") + N0(QStringLiteral("Precio"));
    return r;
}

QString BaseCompanera() {
    const QString base = Opcion(QStringLiteral("CopiaCentral")) ? clsClientes::BaseCopiaCentral() : QString();
    if (base.isEmpty()) throw ErrorErp::Negocio(QStringLiteral("No hay base compañera para el libro unificado"));
    return base;
}

QString Mes(const QDate& d, bool mayusculas) {
    const QString t = QLocale(QLocale::Spanish, QLocale::Argentina).toString(d, QStringLiteral("MMMM-yyyy"));
    return mayusculas ? t.toUpper() : t;
}

QString Rubrica(qint64 n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); }

QString CondicionLocalidad(QVariantList& valores) {
    valores << ValorOpcion(OpcionLocalidadIVA, QStringLiteral("localidad")) << ValorOpcion(OpcionLocalidadIVA, QStringLiteral("codigoPostal"));
    return QStringLiteral("(UPPER(Clientes.Localidad) = UPPER(?) OR Clientes.CodPostal = ?)");
}

QString NombreCortoLocalidad() { return ValorOpcion(OpcionLocalidadIVA, QStringLiteral("nombreCorto")); }

Recordset SinMovimientos(qint64 cuenta, const QDate& ddjj, const QString& cliente, bool nroDoc, bool litros) {
    Recordset r = Recordset::Nuevo();
    auto campo = [&](const QString& nombre, int tipo) {
        InfoCampo i;
        i.Name = nombre;
        i.Type = tipo;
        r.AgregarCampo(i);
    };
    QStringList textos = {QStringLiteral("Fecha"), QStringLiteral("Comprobante"), QStringLiteral("numero"), QStringLiteral("LetraFiscal"),
                          QStringLiteral("CUIT"), QStringLiteral("IngBrutosNro")};
    if (nroDoc) textos << QStringLiteral("Nrodoc");
    const QStringList importes = {QStringLiteral("Gravado"),   QStringLiteral("NoGravado"),    QStringLiteral("RIngBrutos"), QStringLiteral("RGanancias"),
                                  QStringLiteral("Exento"),    QStringLiteral("IVAInsc"),      QStringLiteral("IVAInscPje"), QStringLiteral("IVANoInsc"),
                                  QStringLiteral("IVANoInscPje"), QStringLiteral("RIVA"),      QStringLiteral("RIVAPje"),    QStringLiteral("PercepIVA"),
                                  QStringLiteral("PercepIVAPje"), QStringLiteral("Total"),       QStringLiteral("Monotributo"),
                                  QStringLiteral("RetPercep"),    QStringLiteral("ExentoImpreso"), QStringLiteral("ImpInternoImpreso"),
                                  QStringLiteral("IVANoInscImpreso")};
    campo(QStringLiteral("CuentaContableId"), Ado::adInteger);
    campo(QStringLiteral("Cliente"), Ado::adVarWChar);
    for (const QString& t : textos) campo(t, Ado::adVarWChar);
    for (const QString& t : importes) campo(t, Ado::adCurrency);
    campo(QStringLiteral("ddjj"), Ado::adDate);
    if (litros) campo(QStringLiteral("litros"), Ado::adCurrency);
    r.AddNew();
    r.Fields(QStringLiteral("CuentaContableId")) = cuenta;
    r.Fields(QStringLiteral("Cliente")) = cliente;
    for (const QString& t : textos) r.Fields(t) = QString();
    for (const QString& t : importes) r.Fields(t) = QVariant::fromValue(Importe());
    r.Fields(QStringLiteral("ddjj")) = ddjj;
    if (litros) r.Fields(QStringLiteral("litros")) = QVariant::fromValue(Importe());
    r.MoveFirst();
    return r;
}

QString ExpresionFiltro(const QString& clave) {
    static const QStringList claves = {QStringLiteral("RIngBrutos"), QStringLiteral("RGanancias"), QStringLiteral("RIVA"),
                                       QStringLiteral("PercepIVA"), QStringLiteral("PercepIb"), QStringLiteral("Precio")};
    if (clave.isEmpty()) return QString();
    if (clave == QLatin1String("Precio <> 0 or PercepIb")) return QStringLiteral("(COALESCE(IVA.Precio, 0) <> 0 OR COALESCE(IVA.PercepIB, 0) <> 0)");
    for (const QString& c : claves)
        if (c.compare(clave, Qt::CaseInsensitive) == 0) return QStringLiteral("COALESCE(IVA.%1, 0) <> 0").arg(c);
    throw ErrorErp::Negocio(QStringLiteral("Filtro de importes desconocido: %1").arg(clave));
}

basLibros::Sql Periodo(const QString& columna, const QDate& desde, const QDate& hasta) {
    return basLibros::Sql{QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(columna), {desde, hasta.addDays(1)}};
}

qint64 SeccionCaja() { return basLibros::SeccionDe(basLibros::NumeroParametro(QStringLiteral("CajaPrefijoAsiento"))); }

basLibros::Sql Seccion(const QString& columna, qint64 seccion) {
    if (seccion == 0) return basLibros::Sql{};
    const basLibros::Rango r = basLibros::RangoSeccion(seccion);
    return basLibros::Sql{QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(columna), {r.desde, r.hasta}};
}

QList<qint64> MovimientosUsuario(int usuario, const QList<qint64>& asientos, const QDate& desde, const QDate& hasta, qint64 seccion) {
    basLibros::Sql s;
    s(QStringLiteral("SELECT m.MovCajaId FROM MovCaja m WHERE m.UsuarioId = ?"), {usuario});
    if (!asientos.isEmpty()) {
        const basListaIds::Condicion en = basListaIds::En(QStringLiteral("m.AsientoId"), asientos);
        s(QStringLiteral(" AND "))(en.sql, en.valores);
    } else {
        s(Periodo(QStringLiteral("m.Fecha"), desde, hasta))(Seccion(QStringLiteral("m.AsientoId"), seccion));
    }
    QList<qint64> ids;
    for (Recordset rs = basConexiones::GetRs(s.texto, s.valores); !rs.Eof(); rs.MoveNext()) ids << rs.Valor(0).toLongLong();
    return ids;
}

bool PorUsuario(int usuario, qint64 seccion) {
    return Opcion(QStringLiteral("OpcionConciliacionIVAPorUsuario")) && usuario != 0 && seccion == SeccionCaja();
}

bool UsuarioSinMovimientos(int usuario, qint64 seccion, const QList<qint64>& asientos, const QDate& desde, const QDate& hasta) {
    if (!PorUsuario(usuario, seccion) || !MovimientosUsuario(usuario, asientos, desde, hasta, seccion).isEmpty()) return false;
    Dialogos::Mensaje(QStringLiteral("No hay registros para mostrar"), Dialogos::Aceptar);
    return true;
}

} // namespace basLibroIVA
