#include "clsRetenciones.h"
#include "core/base/ErrorErp.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/datos/basConexiones.h"
#include "core/abm/clsRegistro.h"
#include "core/sesion/clsSistema.h"
#include <vector>
#include <limits>

using basConexiones::GetRs;
using basConexiones::GetRsT;

// Un conjunto de filas de retenciones con las reglas de columna de las clases de registro:
// lectura en Null fuera de las filas, escritura según el tipo de la columna (números al número
// con que empieza el texto y a los decimales de la columna, textos recortados y cortados al
// tamaño de la columna). El conjunto se comparte con quien lo recibió del get.
class clsRetenciones::Conjunto : public clsRegistro {
public:
    explicit Conjunto(const QString& tabla) : clsRegistro(Definir(tabla)) {}

    Recordset& rs() { return rs_; }
    void Usar(Recordset r) { rs_ = std::move(r); }
    bool SinFila() const { return rs_.Eof() || rs_.Bof(); }

    QVariant Leer(const QString& campo) { return Campos(campo); }
    Importe Monto(const QString& campo) { return Importe::Desde(Campos(campo)); }
    void Escribir(const QString& campo, const QVariant& valor) {
        SetCampos(campo, valor.typeId() == QMetaType::QString ? QVariant(valor.toString().trimmed()) : valor);
    }
    /// Escribe un importe y devuelve lo que quedó en la fila (redondeado a los decimales de la columna).
    Importe EscribirMonto(const QString& campo, const Importe& valor) {
        Escribir(campo, QVariant::fromValue(valor));
        return Monto(campo);
    }
    /// Descarta desde la fila actual hasta la última (las nuevas desaparecen; las leídas se
    /// borrarán de la tabla al grabar).
    void DescartarDesdeActual() {
        while (!rs_.Eof()) {
            rs_.Delete();
            rs_.MoveNext();
        }
    }

private:
    static Definicion Definir(const QString& tabla) {
        Definicion d;
        d.modulo = QStringLiteral("clsRetenciones");
        d.tabla = tabla;
        return d;
    }
};

namespace {

const QString OrigenRetenciones = QStringLiteral("clsRetenciones.");

QDate PrimeroDelMesRetencion(const QDate& d) { return QDate(d.year(), d.month(), 1); }

/// base × porcentaje / 100 al centavo, las mitades al centavo par, sin redondeos intermedios.
Importe PorcentajeRetencionPar(const Importe& base, const Importe& porcentaje) {
    return Importe::Proporcion(base, porcentaje, Importe(100), 2, Importe::Mitades::AlPar);
}

/// Número de una columna de una tabla de referencia; false si está vacía o no es un número.
bool NumeroRetencionDe(const QVariant& v, Importe& numero) {
    if (v.isNull() || !v.isValid()) return false;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        numero = Importe::DesdeTexto(v.toString(), &ok);
        return ok && !v.toString().trimmed().isEmpty();
    }
    numero = Importe::Desde(v);
    return true;
}

struct RetRegimenGanancias {
    int id = 0;
    int codigo = 0;
    Importe base, pjeInscripto, pjeNoInscripto, minimoInscripto, minimoNoInscripto;
};

struct RetTramoEscala {
    Importe desde, hasta, monto, pjeExcedente;
};

struct RetCondicionIngBrutos {
    int id = 0;
    Importe base, alicuota;
};

ErrorErp RegimenGananciasInvalido(int id) {
    return ErrorErp::Negocio(QStringLiteral("El régimen de Ganancias %1 no existe o tiene datos inválidos").arg(id));
}

// El régimen pedido; si no existe, el régimen por omisión.
RetRegimenGanancias LeerRegimenGanancias(int intRGRegimenId) {
    const QString sql = QStringLiteral("SELECT RGRegimenId, CODIGO, Base, pjeinscripto, pjenoinscripto, MontoNoRetInsc, "
                                       "MontoNoRetNoInsc FROM RGRegimen WHERE RGRegimenId = ?");
    int id = intRGRegimenId;
    Recordset r = GetRs(sql, {id});
    if (r.Eof()) {
        id = clsRetenciones::RegimenPorOmision;
        r = GetRs(sql, {id});
        if (r.Eof()) throw RegimenGananciasInvalido(id);
    }
    RetRegimenGanancias g;
    g.id = id;
    Importe codigo;
    const bool bien = NumeroRetencionDe(r.Valor(QStringLiteral("CODIGO")), codigo) &&
                      NumeroRetencionDe(r.Valor(QStringLiteral("Base")), g.base) &&
                      NumeroRetencionDe(r.Valor(QStringLiteral("pjeinscripto")), g.pjeInscripto) &&
                      NumeroRetencionDe(r.Valor(QStringLiteral("pjenoinscripto")), g.pjeNoInscripto) &&
                      NumeroRetencionDe(r.Valor(QStringLiteral("MontoNoRetInsc")), g.minimoInscripto) &&
                      NumeroRetencionDe(r.Valor(QStringLiteral("MontoNoRetNoInsc")), g.minimoNoInscripto);
    // El código es un entero del régimen: uno que no entra en un int es un régimen inválido, no otro código.
    if (!bien || codigo.Abs() > Importe(std::numeric_limits<int>::max())) throw RegimenGananciasInvalido(id);
    g.codigo = int(codigo.Redondear(0).Diezmilesimos() / Importe::Escala);
    return g;
}

std::vector<RetTramoEscala> LeerEscalaGanancias() {
    std::vector<RetTramoEscala> escala;
    Recordset r = GetRs(QStringLiteral("SELECT montodesde, montohasta, monto, pjeexcedente FROM rgescala ORDER BY montodesde"));
    for (; !r.Eof(); r.MoveNext())
        escala.push_back({Importe::Desde(r.Valor(0)), Importe::Desde(r.Valor(1)), Importe::Desde(r.Valor(2)),
                          Importe::Desde(r.Valor(3))});
    return escala;
}

RetCondicionIngBrutos LeerRetCondicionIngBrutos(int intInscripto) {
    Recordset r = GetRs(QStringLiteral("SELECT IngBrutosCondicionId, Base, Alicuota FROM IngBrutosCondiciones "
                                       "WHERE IngBrutosCondicionId = ?"), {intInscripto});
    RetCondicionIngBrutos c;
    c.id = intInscripto;
    if (r.Eof() || !NumeroRetencionDe(r.Valor(QStringLiteral("Base")), c.base) ||
        !NumeroRetencionDe(r.Valor(QStringLiteral("Alicuota")), c.alicuota))
        throw ErrorErp::Negocio(
            QStringLiteral("La condición de Ingresos Brutos %1 no existe o tiene datos inválidos").arg(intInscripto));
    return c;
}

QDate FechaItemRetencion(const Recordset& rs) {
    const QVariant v = rs.Valor(QStringLiteral("Fecha"));
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// Los comprobantes aplicados de un pago, con el mismo nombre de error de la lectura de una fila.
void ExigirComprobantesRetencion(Recordset& rs) {
    rs.MoveFirst();
    if (rs.Eof())
        throw ErrorErp(3021, QStringLiteral("No hay comprobantes aplicados para calcular la retención: BOF o EOF es "
                                            "True, la operación solicitada requiere un registro actual."),
                       QString(), 5003021);
}

} // namespace

clsRetenciones::clsRetenciones()
    : ganancias_(std::make_unique<Conjunto>(QStringLiteral("RGCtaCte"))),
      ingBrutos_(std::make_unique<Conjunto>(QStringLiteral("RIBCtaCte"))),
      iva_(std::make_unique<Conjunto>(QStringLiteral("IVA"))) {}

clsRetenciones::~clsRetenciones() = default;

// ---- apertura de los conjuntos

Recordset clsRetenciones::getRetencionGanancias(qint64 lngClienteid) {
    try {
        // El mes de fpago como rango de fechas ligadas (usa el índice de parte y fecha).
        const QDate desde = PrimeroDelMesRetencion(fpago);
        ganancias_->Usar(GetRs(QStringLiteral("SELECT * FROM RGCtaCte WHERE ClienteId = ? AND fpago >= ? AND fpago < ? "
                                              "ORDER BY RgCtaCteId DESC") + basConexiones::Limite(1),
                               {lngClienteid, QDateTime(desde, QTime(0, 0)), QDateTime(desde.addMonths(1), QTime(0, 0))},
                               true));
        return ganancias_->rs();
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("getRetencionGanancias"))
}

namespace {
Recordset ConsultaRetencionesPeriodo(const QString& tabla, const QString& clave, qint64 cliente, const QDate& desde,
                              const QDate& hasta) {
    return GetRs(QStringLiteral("SELECT * FROM %1 WHERE ClienteId = ? AND fpago >= ? AND fpago < ? ORDER BY %2").arg(tabla, clave),
                 {cliente, QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))});
}
} // namespace

Recordset clsRetenciones::getRetencionGananciasConsulta(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta) {
    try {
        ganancias_->Usar(ConsultaRetencionesPeriodo(QStringLiteral("RGCtaCte"), QStringLiteral("RgCtaCteId"), lngClienteid,
                                             dteDesde, dtehasta));
        return ganancias_->rs();
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("getRetencionGananciasConsulta"))
}

Recordset clsRetenciones::getRetencionIngBrutosConsulta(qint64 lngClienteid, const QDate& dteDesde, const QDate& dtehasta) {
    try {
        ingBrutos_->Usar(ConsultaRetencionesPeriodo(QStringLiteral("RIBCtaCte"), QStringLiteral("RIBCtaCteId"), lngClienteid,
                                             dteDesde, dtehasta));
        return ingBrutos_->rs();
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("getRetencionIngBrutosConsulta"))
}

void clsRetenciones::getRetencionIngBrutos() {
    try {
        ingBrutos_->Usar(GetRs(QStringLiteral("SELECT * FROM RIBCtaCte WHERE 1 = 0"), {}, true));
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("getRetencionIngBrutos"))
}

Recordset clsRetenciones::getRetencionIVA() {
    try {
        iva_->Usar(GetRs(QStringLiteral("SELECT * FROM IVA WHERE 1 = 0"), {}, true));
        return iva_->rs();
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("getRetencionIVA"))
}

// ---- ganancias

Recordset clsRetenciones::CalcularGanancias(Recordset& rs, int intRGRegimenId, bool blnInscripto, qint64 lngClienteid,
                                            Importe& sngRetTotalPago, int cantperiodos, bool& blnNoBase) {
    try {
        Conjunto& g = *ganancias_;
        Recordset& filas = g.rs();
        filas.RecordCount();   // un conjunto que no se abrió falla acá, antes de tocar nada
        ExigirComprobantesRetencion(rs);
        const RetRegimenGanancias reg = LeerRegimenGanancias(intRGRegimenId);
        const std::vector<RetTramoEscala> escala =
            reg.pjeInscripto == Importe(PorcentajeEscala) ? LeerEscalaGanancias() : std::vector<RetTramoEscala>();

        // Totales del mes: la última fila de la parte, si ya está ligada a una aplicación.
        // Se descarta todo lo demás (el cálculo anterior y la fila leída que no tiene aplicación).
        Importe acumulado, retenidoAcum;
        if (filas.RecordCount() > 0) {
            filas.MoveFirst();
            const qint64 aplicacion = g.Leer(QStringLiteral("AplicacionPagoId")).toLongLong();
            if (aplicacion != 0) {
                acumulado = g.Monto(QStringLiteral("MontoAcumulado"));
                retenidoAcum = g.Monto(QStringLiteral("MontoRetAcum"));
                filas.MoveNext();
            }
            g.DescartarDesdeActual();
        }
        // Lo retenido en el mes antes de este pago: lo que practica cada fila es su retención
        // menos esto, también para una parte no inscripta.
        const Importe retenidoAntes = retenidoAcum;
        const QDate ddjj = PrimeroDelMesRetencion(fpago);
        const Importe minimoPeriodos = reg.base * int64_t(cantperiodos);
        Importe retencion;

        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("Debe")));
            const Importe haber = Importe::Desde(rs.Valor(QStringLiteral("Haber")));
            const Importe gravado = Importe::Desde(rs.Valor(QStringLiteral("Gravado")));
            filas.AddNew();
            g.Escribir(QStringLiteral("ClienteId"), lngClienteid);
            g.Escribir(QStringLiteral("prefijo1"), QStringLiteral("000000"));
            g.Escribir(QStringLiteral("prefijo2"), fpago.year());
            g.Escribir(QStringLiteral("NroRetencion"), 0);
            g.Escribir(QStringLiteral("fpago"), fpago);
            g.Escribir(QStringLiteral("ddjj"), ddjj);
            g.Escribir(QStringLiteral("NroComprobante"), rs.Valor(QStringLiteral("NroComprob")));
            g.EscribirMonto(QStringLiteral("MontoNeto"), debe.EsCero() ? haber : -debe);
            const Importe montoGravado = g.EscribirMonto(
                QStringLiteral("MontoGravado"),
                reg.id == RegimenSeisPorCiento ? gravado * Importe::DesdeTexto(QStringLiteral("0.06")) : gravado);
            const Importe montoAcumulado = g.EscribirMonto(
                QStringLiteral("MontoAcumulado"), reg.codigo == CodigoSinAcumular ? gravado : acumulado + montoGravado);
            g.Escribir(QStringLiteral("CodRegimen"), reg.codigo);
            g.EscribirMonto(QStringLiteral("BaseRegimen"), minimoPeriodos);

            // Alícuota, y el tramo de la escala que da el fijo y el piso del excedente.
            Importe pje;
            const RetTramoEscala* tramo = nullptr;
            if (blnInscripto && reg.pjeInscripto != Importe(PorcentajeEscala)) {
                pje = reg.pjeInscripto;
            } else if (blnInscripto) {
                const Importe x = montoAcumulado - (blnNoBase ? Importe() : reg.base);
                for (const RetTramoEscala& t : escala)
                    if (t.desde <= x && x <= t.hasta) {
                        tramo = &t;
                        break;
                    }
                pje = tramo ? tramo->pjeExcedente : Importe();
            } else {
                pje = reg.pjeNoInscripto;
                blnNoBase = true;
                tramo = escala.empty() ? nullptr : &escala.front();
            }
            pje = g.EscribirMonto(QStringLiteral("pjeregimen"), pje);
            const Importe diferencia =
                g.EscribirMonto(QStringLiteral("Diferencia"), montoAcumulado - (blnNoBase ? Importe() : minimoPeriodos));
            if (reg.pjeInscripto != Importe(PorcentajeEscala)) {
                retencion = PorcentajeRetencionPar(diferencia, pje);
            } else {
                // Pasado el último tramo (o sin escala) el piso y el fijo son 0.
                const Importe desdeTramo = tramo ? tramo->desde : Importe();
                const Importe fijoTramo = tramo ? tramo->monto : Importe();
                retencion = PorcentajeRetencionPar(diferencia - desdeTramo, pje) + fijoTramo;
            }
            retencion = g.EscribirMonto(QStringLiteral("MontoRetencion"), retencion);
            g.EscribirMonto(QStringLiteral("MontoRetAcum"), retencion);
            if (blnInscripto) {
                const Importe practicada = g.EscribirMonto(QStringLiteral("MontoRetPracticada"), retencion - retenidoAcum);
                sngRetTotalPago += practicada;
            } else {
                sngRetTotalPago = g.EscribirMonto(QStringLiteral("MontoRetPracticada"), retencion - retenidoAntes);
            }
            retenidoAcum = retencion;
            acumulado = montoAcumulado;
        }

        // Retención mínima: por debajo, el pago no retiene y la fila no acumula lo retenido.
        if (retencion < (blnInscripto ? reg.minimoInscripto : reg.minimoNoInscripto)) {
            g.Escribir(QStringLiteral("MontoRetAcum"), 0);
            g.Escribir(QStringLiteral("MontoRetPracticada"), 0);
            sngRetTotalPago = Importe();
        }
        return filas;
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CalcularGanancias"))
}

// ---- ingresos brutos

Recordset clsRetenciones::CalcularIngBrutos(Recordset& rs, int intInscripto, bool blnConvenio, qint64 lngClienteid,
                                            const Importe& sngBaseRetencion, int cantperiodos, bool blnNoBase) {
    try {
        Conjunto& ib = *ingBrutos_;
        Recordset& filas = ib.rs();
        filas.RecordCount();   // un conjunto que no se abrió falla acá, antes de tocar nada
        const RetCondicionIngBrutos cond = LeerRetCondicionIngBrutos(intInscripto);
        filas.MoveFirst();
        ib.DescartarDesdeActual();
        rs.SetSort(QStringLiteral("Fecha,Haber"));

        const bool acumulaMismoDia = Opcion(QStringLiteral("OpcionRetIBAcumulaMismoDia"));
        const QString prefijo1 = Sistema().NroAgenteIBrutos.trimmed();
        const QString prefijo2 = Opcion(QStringLiteral("OpcionRetIBPrefijo02")) ? QStringLiteral("02") : QStringLiteral("01");
        const QString prefijo3 = QStringLiteral("%1").arg(fpago.year() % 100, 2, 10, QLatin1Char('0'));
        // Vencimiento de la declaración: el 25 del mes para la primera quincena, el 10 del mes siguiente para la segunda.
        const QDate ddjj = fpago.day() <= 15 ? QDate(fpago.year(), fpago.month(), 25)
                                             : PrimeroDelMesRetencion(fpago).addMonths(1).addDays(9);
        const Importe minimo = blnNoBase ? Importe() : cond.base;
        const Importe ochentaPorCiento = Importe::DesdeTexto(QStringLiteral("0.8"));
        const Importe mitad = Importe::DesdeTexto(QStringLiteral("0.5"));

        Importe t1, t2, t3;   // retenciones, retenciones practicadas y bases del cálculo
        Importe h;
        QDate d;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QDate fecha = FechaItemRetencion(rs);
            const Importe haber = Importe::Desde(rs.Valor(QStringLiteral("Haber")));
            const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("Debe")));
            // Con la opción, los comprobantes del mismo día por debajo del mínimo se suman hasta llegar.
            if (acumulaMismoDia && !(h > minimo || h.EsCero()) && fecha == d) {
                h += haber;
            } else {
                d = fecha;
                h = haber;
            }
            if (h < minimo) continue;

            filas.AddNew();
            ib.Escribir(QStringLiteral("ClienteId"), lngClienteid);
            ib.Escribir(QStringLiteral("prefijo1"), prefijo1);
            ib.Escribir(QStringLiteral("prefijo2"), prefijo2);
            ib.Escribir(QStringLiteral("prefijo3"), prefijo3);
            ib.Escribir(QStringLiteral("NroRetencion"), 0);
            ib.Escribir(QStringLiteral("ddjj"), ddjj);
            ib.Escribir(QStringLiteral("fpago"), fpago);
            ib.Escribir(QStringLiteral("NroComprobante"), rs.Valor(QStringLiteral("NroComprob")));
            const Importe m = debe.EsCero() ? h : -debe;
            const Importe base = sngBaseRetencion.EsCero() ? m : sngBaseRetencion;
            Importe gravado;
            if (cond.id == CondicionDescuentaBase)
                gravado = base - minimo * int64_t(cantperiodos);
            else if (acumulaMismoDia && blnConvenio)
                gravado = m * mitad;
            else
                gravado = base * (blnConvenio ? ochentaPorCiento * mitad : ochentaPorCiento);
            gravado = ib.EscribirMonto(QStringLiteral("MontoGravado"), gravado);
            ib.EscribirMonto(QStringLiteral("MontoAcumulado"), gravado);
            t3 += gravado;
            ib.Escribir(QStringLiteral("CodRegimen"), cond.id);
            ib.EscribirMonto(QStringLiteral("BaseRegimen"), cond.base);
            const Importe pje = ib.EscribirMonto(QStringLiteral("pjeregimen"), cond.alicuota);
            const Importe diferencia = ib.EscribirMonto(QStringLiteral("Diferencia"), gravado);
            // Se retiene cuando el importe llega a la base de la condición, aunque no se descuente el mínimo.
            Importe practicada;
            if ((debe.EsCero() ? h : debe).Abs() >= cond.base) {
                practicada = ib.EscribirMonto(QStringLiteral("MontoRetencion"), PorcentajeRetencionPar(diferencia, pje));
                t1 += practicada;
                ib.EscribirMonto(QStringLiteral("MontoRetAcum"), t1);
            } else {
                ib.Escribir(QStringLiteral("MontoRetAcum"), 0);
            }
            t2 += ib.EscribirMonto(QStringLiteral("MontoRetPracticada"), practicada);
            h = Importe();
        }
        // La última fila lleva los totales del pago.
        if (filas.RecordCount() > 0) {
            ib.EscribirMonto(QStringLiteral("MontoRetPracticada"), t2);
            ib.EscribirMonto(QStringLiteral("MontoAcumulado"), t3);
        }
        return filas;
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CalcularIngBrutos"))
}

// ---- IVA

Recordset clsRetenciones::CalcularIVA(Recordset& rs, int intInscripto, qint64 lngClienteid, const Importe&) {
    try {
        Conjunto& iva = *iva_;
        totalRIVA_ = Importe();
        if (rs.RecordCount() == 0) return Recordset();
        Recordset& filas = iva.rs();
        filas.RecordCount();   // un conjunto que no se abrió falla acá
        const QDate ddjj = PrimeroDelMesRetencion(fpago);
        const Importe pje = intInscripto != 0 ? Importe(8) : Importe::DesdeTexto(QStringLiteral("10.5"));
        Importe total;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const Importe debe = Importe::Desde(rs.Valor(QStringLiteral("Debe")));
            filas.AddNew();
            iva.Escribir(QStringLiteral("ClienteId"), lngClienteid);
            iva.Escribir(QStringLiteral("Prefijo"), 0);
            iva.Escribir(QStringLiteral("Fecha"), fpago);
            iva.Escribir(QStringLiteral("DDJJ"), ddjj);
            // El número con que empieza el texto del comprobante (0 si empieza con una letra).
            iva.Escribir(QStringLiteral("Nro"), rs.Valor(QStringLiteral("NroComprob")).toString());
            iva.EscribirMonto(QStringLiteral("Total"), debe.EsCero() ? Importe::Desde(rs.Valor(QStringLiteral("Haber"))) : -debe);
            const Importe gravado =
                iva.EscribirMonto(QStringLiteral("Gravado"), Importe::Desde(rs.Valor(QStringLiteral("Gravado"))));
            iva.EscribirMonto(QStringLiteral("RIVAPje"), pje);
            total += iva.EscribirMonto(QStringLiteral("RIVA"), PorcentajeRetencionPar(gravado, pje));
        }
        totalRIVA_ = total;
        filas.MoveFirst();
        return filas;
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CalcularIVA"))
}

// ---- columnas y movimiento

QVariant clsRetenciones::CamposGanancias(const QString& strCampoNombre) {
    try { return ganancias_->Leer(strCampoNombre); }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CamposGanancias"))
}
QVariant clsRetenciones::CamposIngBrutos(const QString& strCampoNombre) {
    try { return ingBrutos_->Leer(strCampoNombre); }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CamposIngBrutos"))
}
QVariant clsRetenciones::CamposIVA(const QString& strCampoNombre) {
    try { return iva_->Leer(strCampoNombre); }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CamposIVA"))
}
void clsRetenciones::SetCamposGanancias(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try { ganancias_->Escribir(strCampoNombre, vntcampovalor); }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CamposGanancias"))
}
void clsRetenciones::SetCamposIngBrutos(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try { ingBrutos_->Escribir(strCampoNombre, vntcampovalor); }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CamposIngBrutos"))
}
void clsRetenciones::SetCamposIVA(const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try { iva_->Escribir(strCampoNombre, vntcampovalor); }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("CamposIVA"))
}

void clsRetenciones::Move(int intRs, int intMovimiento) {
    try {
        Conjunto* c = intRs == 1 ? ganancias_.get() : intRs == 2 ? ingBrutos_.get() : intRs == 3 ? iva_.get() : nullptr;
        if (!c) return;
        Recordset& r = c->rs();
        if (r.RecordCount() == 0) return;
        switch (intMovimiento) {
        case 0: r.MoveFirst(); break;
        case 1: r.MoveNext(); break;
        case -1: r.MovePrevious(); break;
        case 2: r.MoveLast(); break;
        default: break;
        }
    }
    ERP_RELANZAR(OrigenRetenciones + QStringLiteral("Move"))
}

// ---- grabación

void clsRetenciones::GrabarGanancias(qint64 lngAplicacionPagoId) {
    Grabar(*ganancias_, lngAplicacionPagoId, false, QStringLiteral("GrabarGanancias"));
}

void clsRetenciones::GrabarIngBrutos(qint64 lngAplicacionPagoId) {
    Grabar(*ingBrutos_, lngAplicacionPagoId, true, QStringLiteral("GrabarIngBrutos"));
}

void clsRetenciones::Grabar(Conjunto& c, qint64 lngAplicacionPagoId, bool numerarCertificado, const QString& rutina) {
    try {
        Recordset& r = c.rs();
        if (r.RecordCount() == 0) return;
        // Se une a la transacción del llamador (la aplicación y sus retenciones juntas) o abre una.
        basConexiones::Transaccion tr;
        if (!c.SinFila()) {
            c.Escribir(QStringLiteral("AplicacionPagoId"), lngAplicacionPagoId);
            // El certificado de la fila ligada: el siguiente número de su serie, leído bajo el
            // candado de escritura de la transacción (dos pagos a la vez no toman el mismo).
            if (numerarCertificado && (r.EstadoFila() == Recordset::Estado::Nueva ||
                                       c.Leer(QStringLiteral("NroRetencion")).toLongLong() == 0)) {
                // Un número de agente vacío puede haber quedado como Null: la serie los toma iguales.
                const auto texto = [&c](const char* campo) {
                    const QString t = c.Leer(QString::fromLatin1(campo)).toString();
                    return t.isEmpty() ? QStringLiteral("") : t;
                };
                Recordset n = GetRsT(QStringLiteral("SELECT COALESCE(MAX(NroRetencion), 0) AS Ultimo FROM RIBCtaCte "
                                                    "WHERE prefijo3 = ? AND prefijo2 = ? AND COALESCE(prefijo1, '') = ?"),
                                     {texto("prefijo3"), texto("prefijo2"), texto("prefijo1")});
                c.Escribir(QStringLiteral("NroRetencion"), n.Valor(0).toLongLong() + 1);
            }
        }
        r.UpdateBatch();
        tr.Commit();
    }
    ERP_RELANZAR(OrigenRetenciones + rutina)
}
