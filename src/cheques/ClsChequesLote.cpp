// El lote de cheques de una ventana de carga y su grabación con el comprobante de caja.
#include "cheques/ClsCheques.h"
#include "core/base/CursorEspera.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/datos/basFunciones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "core/sesion/Globales.h"
#include <map>

using namespace basConexiones;

namespace {

// Estados que el lote conserva al grabarse (devuelto y en garantía).
constexpr int EstadoEnCartera = 1, EstadoDevuelto = 10, EstadoGarantia = 11, EstadoFueraDeDeposito = 12;

// Mueve el lote a su renglón `nro`; false si no está.
bool IrARenglonCheques(Recordset& lote, qint64 nro) { return lote.IrAFila(QStringLiteral("Nro"), nro); }

// El número de una columna numérica del lote: un número tal cual llega (importe, entero, real); un
// texto, leído entero como toda cifra escrita ("1.234,56" es 1234.56, "1,500" es 1500). Un texto que
// no es una cifra es un error en el importe; en una columna de código (un id) da el número con que
// empieza ("abc" da 0). Una cifra que ningún importe puede tener se dice siempre.
Importe NumeroDelLote(const Campo& campo, const QVariant& valor, const QString& columna, qint64 renglon) {
    if (valor.typeId() != QMetaType::QString) return Importe::Desde(valor);
    const QString texto = valor.toString();
    const Formato::Cifra c = Formato::LeerCifra(texto);
    if (c.Bien()) return c.valor;
    const int tipo = campo.Type();
    const bool entero = tipo == Ado::adInteger || tipo == Ado::adSmallInt || tipo == Ado::adTinyInt || tipo == Ado::adBigInt;
    if (c.demasiadoGrande || !entero)
        throw ErrorErp::Negocio(c.Aviso(QStringLiteral("El valor de %1 del renglón %2").arg(columna).arg(renglon)), columna);
    return Formato::NumeroInicial(texto);
}

// El número entero de un cheque propio (el que deja el próximo número de su cuenta).
qint64 NumeroChequePropio(const QVariant& nro) {
    bool ok = false;
    const qint64 n = nro.toString().trimmed().toLongLong(&ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("El número del cheque propio debe ser numérico"), QStringLiteral("NroCheque"));
    return n;
}

} // namespace

Recordset ClsCheques::Agregar() {
    try {
        lote_ = GetRs(QStringLiteral("SELECT * FROM CarteraCheques WHERE 1 = 0"), {}, true);
        mblnAlta = true;
        return lote_;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .Agregar"))
}

QVariant ClsCheques::CamposA(qint64 lngNro, const QString& strCampoNombre) const {
    try {
        Recordset lote = lote_;
        if (!IrARenglonCheques(lote, lngNro)) return QVariant();
        const QVariant v = lote.Fields(strCampoNombre).Value();
        if (strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0 && !v.isNull()) return v.toString().toUpper();
        return v;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .CamposA"))
}

void ClsCheques::SetCamposA(qint64 lngNro, const QString& strCampoNombre, const QVariant& vntcampovalor) {
    try {
        if (lote_.IsNothing()) Agregar();
        if (!IrARenglonCheques(lote_, lngNro)) {
            lote_.AddNew();
            lote_(QStringLiteral("Nro")) = lngNro;
        }
        Campo campo = lote_.Fields(strCampoNombre);
        const int tipo = campo.Type();
        QVariant nuevo;
        if (vntcampovalor.isNull()) {
            nuevo = QVariant();
        } else if (strCampoNombre.compare(QLatin1String("NOMBRE"), Qt::CaseInsensitive) == 0) {
            nuevo = vntcampovalor.toString().trimmed().toUpper();
        } else if (Ado::EsNumero(tipo)) {
            nuevo = basFunciones::NumeroParaCampo(campo, NumeroDelLote(campo, vntcampovalor, strCampoNombre, lngNro));
        } else if (Ado::EsTexto(tipo)) {
            nuevo = Formato::Texto(vntcampovalor).trimmed();
        } else if (Ado::EsFecha(tipo) && vntcampovalor.typeId() == QMetaType::QString) {
            bool ok = false;
            const QDate d = Formato::LeerFecha(vntcampovalor.toString().trimmed(), &ok);
            if (ok && d.isValid()) nuevo = QDateTime(d, QTime(0, 0));
        } else if (Ado::EsFecha(tipo) && vntcampovalor.typeId() == QMetaType::QDate) {
            nuevo = QDateTime(vntcampovalor.toDate(), QTime(0, 0));
        } else {
            nuevo = vntcampovalor;
        }
        // Un texto más largo que la columna se corta a su largo.
        basFunciones::EscribirCortando(campo, nuevo);
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .CamposA"))
}

bool ClsCheques::grabar(qint64 lngMovCajaId, qint64 lngClienteid, const QDateTime& DteFecha, qint64 CtaCarteraId,
                        bool NoActualizaNro) {
    try {
        CursorEspera espera;
        if (lote_.IsNothing() || lote_.RecordCount() == 0) return true;
        const bool soloDeposito = Opcion(QStringLiteral("optDepositAccountOnly"));
        const qint64 deposito = soloDeposito ? Sistema().Campos(QStringLiteral("CajaValoresADepositar")).toLongLong() : 0;
        const qint64 cartera = soloDeposito ? deposito : CtaCarteraId;

        // Las filas se escriben como filas nuevas de una copia: el lote queda como estaba, así un
        // comprobante que no llegó a grabarse se graba de nuevo con los mismos cheques.
        Transaccion t;
        Recordset nuevas = GetRsT(QStringLiteral("SELECT * FROM CarteraCheques WHERE 1 = 0"));
        std::map<qint64, qint64> proximoNumero;   // cuenta -> próximo número (manda el último del lote)
        std::vector<qint64> ordenCuentas;
        Recordset lote = lote_;
        for (lote.MoveFirst(); !lote.Eof(); lote.MoveNext()) {
            nuevas.AddNew();
            for (int i = 0; i < lote.FieldCount(); ++i) {
                const InfoCampo& info = lote.Info(i);
                if (info.Identidad || nuevas.Indice(info.Name) < 0) continue;
                nuevas.Fields(info.Name) = lote.Valor(i);
            }
            nuevas(QStringLiteral("MovCajaId")) = lngMovCajaId;
            nuevas(QStringLiteral("Clienteid")) = lngClienteid;
            nuevas(QStringLiteral("FECHA")) = DteFecha;
            nuevas(QStringLiteral("CtaCarteraId")) = cartera;
            const int estado = lote.Valor(QStringLiteral("CarteraChequeEstadoId")).toInt();
            if (mblnAlta && estado != EstadoDevuelto && estado != EstadoGarantia)
                nuevas(QStringLiteral("CarteraChequeEstadoId")) =
                    soloDeposito && CtaCarteraId != deposito ? EstadoFueraDeDeposito : EstadoEnCartera;
            if (nuevas.Valor(QStringLiteral("borrado")).isNull()) nuevas(QStringLiteral("borrado")) = 0;

            const qint64 cuenta = lote.Valor(QStringLiteral("CuentaContableId")).toLongLong();
            if (cuenta != 0 && !lote.Valor(QStringLiteral("FVto")).isNull() && !NoActualizaNro) {
                if (!proximoNumero.count(cuenta)) ordenCuentas.push_back(cuenta);
                proximoNumero[cuenta] = NumeroChequePropio(lote.Valor(QStringLiteral("NroCheque"))) + 1;
            }
        }
        nuevas.UpdateBatch();
        for (qint64 cuenta : ordenCuentas)
            Ejecutar(QStringLiteral("UPDATE PlanCuentas SET NroCheque = ? WHERE CuentaContableId = ?"), {proximoNumero[cuenta], cuenta});
        t.Commit();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("clsCheques | .Grabar"))
}
