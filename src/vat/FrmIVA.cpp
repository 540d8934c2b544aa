/*
 * Records the VAT vouchers that belong to a cash movement and returns their amounts to the window
 * that asked for them. A caller loads a voucher through one of the CargarDatos methods, which
 * write the same values to the boxes and to the current row of mobjRecurso. Accepting checks that
 * row, passes the amounts on through a DestinoIva and only hides the window. The rows then wait in
 * memory until grabar stores them inside the caller's transaction or Cancelar drops them. The
 * flags blnCobranza, blnCorredor, blnexportacion and blnCompras decide who receives the amounts,
 * so they must be set before accepting or leaving.
 */
#include "vat/FrmIVA.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basFunciones.h"
#include "core/principal/MDIMenu.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/basFuncionesClaves.h"
#include "core/sesion/basUsuarios.h"
#include "core/sesion/clsSistema.h"
#include "ledger/basLibros.h"
#include "treasury/FrmMovCajas.h"
#include <QApplication>
#include <optional>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// The window is governed by the cash movements right, mnuMovCaja. The last call pairs two option
// names; AceptarComprobante reads the second one.
ERP_REGISTRAR {
    basUsuarios::RegistrarVentanaGobernada(QStringLiteral("FrmIVA"), QStringLiteral("mnuMovCaja"),
                                           QStringLiteral("No tiene permiso para cargar comprobantes de IVA"),
                                           [] { return new FrmIVA(); });
    Opciones::MismaOpcion({QStringLiteral("InstAltaBienUsoDesdeIVA"), QStringLiteral("OpcionIVAFichaBienesUso")});
}

namespace {

Importe MontoFrmIva(const QVariant& v) { return Importe::Desde(v); }

// La caja o la cobranza abierta como destino de los importes (la cobranza es una variante de la
// caja: el comprobante, su tipo y su nota están en los mismos lugares; su CargarIva no lleva percepción).
class DestinoCaja : public DestinoIva {
public:
    explicit DestinoCaja(bool cobranza) : cobranza_(cobranza) {}
    void CargarIva(const Importe& imp, const Importe& grav, bool descargar, bool todos, const Importe& percep) override {
        if (cobranza_) {
            // The collection is reached through functions registered by name and looked up on each
            // call. With no entry, or an unset function, the amounts go nowhere and no error is
            // raised.
            if (const FrmIVA::Cobranza* c = FrmIVA::Cobranzas().Buscar(QStringLiteral("FrmMovCajasAplicacion")))
                if (c->cargarIva) c->cargarIva(imp, grav, descargar, todos);
        } else if (FrmMovCajas* c = FrmMovCajas::Instancia()) {
            c->CargarIva(imp, grav, descargar, todos, percep);
        }
    }
    // An empty text stands for "no window or no type combo", and AceptarComprobante then leaves
    // the note untouched.
    QString TipoComprobante() const override {
        FrmMovCajas* c = Ventana();
        return c && c->Cmb(0) ? c->Cmb(0)->currentText().trimmed() : QString();
    }
    QString Nota() const override {
        FrmMovCajas* c = Ventana();
        return c && c->Caja() ? c->Caja()->Campos(QStringLiteral("Nota")).toString() : QString();
    }
    // The text goes both to the box bound to "Nota" and to the cash row, because Nota() reads the
    // row while the user sees the box. Updating only one would leave them telling different
    // things.
    void AgregarNota(const QString& texto) override {
        FrmMovCajas* c = Ventana();
        if (!c || !c->Caja()) return;
        for (QLineEdit* t : c->Form().TxtData)
            if (t && t->property("dataField").toString().compare(QLatin1String("Nota"), Qt::CaseInsensitive) == 0)
                t->setText(t->text() + texto);
        c->Caja()->SetCampos(QStringLiteral("Nota"), c->Caja()->Campos(QStringLiteral("Nota")).toString() + texto);
    }

private:
    FrmMovCajas* Ventana() const {
        if (!cobranza_) return FrmMovCajas::Instancia();
        const FrmIVA::Cobranza* c = FrmIVA::Cobranzas().Buscar(QStringLiteral("FrmMovCajasAplicacion"));
        return c && c->ventana ? c->ventana() : nullptr;
    }
    bool cobranza_;
};

// Lo que dice la ventana abierta sola (por su nombre, sin comprobante de caja) antes de cerrarse.
const QString MensajeSinCajaIva = QStringLiteral(
    "Esta ventana carga el IVA de un comprobante de caja y se abre sola desde \"Carga de Movimientos\" (Tesorería), al "
    "imputar un renglón a una cuenta de IVA. Para cargar un comprobante de IVA suelto use \"Carga Movimientos\" del menú IVA.");

// Las cuentas de retención de ingresos brutos fijas de la instalación: los valores de la opción
// (separados por comas o blancos) o 32, 45 y 58.
QList<qint64> CuentasFijasIngBrutos() {
    QList<qint64> cuentas;
    const QString valor = ValorOpcion(QStringLiteral("OpcionIVARetencionIBCuentasFijas"));
    // Semicolons separate too. A piece that is not a number converts to 0 and is dropped, so
    // "32;x, 7" gives 32 and 7.
    for (const QString& p : valor.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts))
        if (p.toLongLong() != 0) cuentas << p.toLongLong();
    // The fixed list applies when the option is unset and also when none of its pieces is a usable
    // number.
    if (cuentas.isEmpty()) cuentas = {32, 45, 58};
    return cuentas;
}

} // namespace

FrmIVA::FrmIVA(QWidget* padre) : FrmIVAComun(false, padre) {}

// A static inside the function is built on first use, so other modules can register during program
// start whatever the order in which their static objects are initialised.
RegistroNombres<FrmIVA::Cobranza>& FrmIVA::Cobranzas() {
    static RegistroNombres<Cobranza> r;
    return r;
}

// An assigned destino_ wins over the flags, then the collection, then the cash window. Null means
// that nobody takes the amounts, and callers must check for it. The two DestinoCaja objects are
// created on demand and stay owned by this window, so the pointer must not be deleted or outlive
// it.
DestinoIva* FrmIVA::Destino() {
    if (destino_) return destino_;
    if (blnCobranza) {
        if (!destinoCobranza_) destinoCobranza_ = std::make_unique<DestinoCaja>(true);
        return destinoCobranza_.get();
    }
    if (blnCorredor || blnexportacion || blnCompras) return nullptr;
    if (!destinoCaja_) destinoCaja_ = std::make_unique<DestinoCaja>(false);
    return destinoCaja_.get();
}

void FrmIVA::PrimeraActivacion() {
    if (ligada_ || !Buscar(BusCuentaCodigo)->property("Tag").toString().isEmpty()) return;
    // Abierta sola (por su nombre): sin el comprobante de caja no hay nada sobre qué trabajar. Lo
    // dice y se cierra.
    Dialogos::Mensaje(MensajeSinCajaIva, Dialogos::Exclamacion);
    // Inside the main window it is the surrounding frame that must close, or an empty frame would
    // remain. The zero timer delays the close until the activation event has finished, and the
    // QPointer covers the case where the frame is destroyed before that.
    QPointer<QWidget> marco = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : static_cast<QWidget*>(this);
    QTimer::singleShot(0, marco, [marco] {
        if (marco) marco->close();
    });
}

// Binds and starts afresh only when the window is unbound or the controller is just consulting. In
// other states the rows stay as they are, so a further load does not discard vouchers already
// entered.
void FrmIVA::Empezar() {
    if (!ligada_ || abm_->Estado() == EstadoABM::Consultando) {
        Ligar();
        LimpiarSueltos();
        PulsarControlador(0);
    }
}

// Leaves just the two buttons that Pulsado treats specially: 10 accepts the voucher and 8 cancels
// it while mblnAlta is set.
void FrmIVA::SoloAceptarYSalir() {
    for (int i = 0; i < int(form_.CmdABM.size()); ++i)
        if (QPushButton* b = form_.CmdABM[size_t(i)]) b->setVisible(i == 8 || i == 10);
    Boton(8)->setEnabled(true);
    Boton(10)->setEnabled(true);
}

void FrmIVA::nuevo() {
    try {
        if (!mobjRecurso || mobjRecurso->Filas() == 0) {
            Empezar();
            return;
        }
        // With rows already present, the new voucher is one more row of the same mobjRecurso, so
        // one cash movement can carry several. The boxes are cleared afterwards because they still
        // show the previous voucher.
        mobjRecurso->Agregar(true);
        abm_->ClearFields();
        LimpiarSueltos();
        for (QGroupBox* f : form_.FraData)
            if (f) f->setEnabled(true);
    }
    ERP_MANEJAR(QStringLiteral("frmIVA.nuevo"))
}

namespace {
// Una cifra escrita en la ventana de caja que llega a esta (la alícuota, el punto de venta, el número),
// leída entera ("10,5" es 10.5, nunca 10): una que no es una cifra se dice y no se carga.
std::optional<Importe> CifraDeCaja(const QString& texto, const QString& sujeto, bool entera) {
    const Formato::Cifra c = entera ? Formato::LeerEntero(texto) : Formato::LeerCifra(texto);
    if (c.Bien()) return c.valor;
    Dialogos::Mensaje(c.Aviso(sujeto), Dialogos::Exclamacion);
    return std::nullopt;
}
} // namespace

// Each part is independent: a blank text or a type of 0 leaves that field alone, and a number that
// cannot be read is reported and skipped while the rest still loads.
void FrmIVA::CargarNumeracion(const QString& strLetra, const QString& strPrefijo, const QString& strNumero, int intTipoComprobante) {
    if (!strLetra.trimmed().isEmpty()) {
        mobjRecurso->SetCampos(QStringLiteral("Letra"), strLetra.trimmed());
        Txt(TxtLetra)->setText(strLetra.trimmed());
    }
    if (!strPrefijo.trimmed().isEmpty())
        if (const auto v = CifraDeCaja(strPrefijo, QStringLiteral("El punto de venta"), true)) {
            // Turns the fixed-point amount back into a plain integer. The box is rewritten from
            // it, so leading zeros disappear: "0003" shows as 3.
            const qint64 p = v->Diezmilesimos() / Importe::Escala;
            mobjRecurso->SetCampos(QStringLiteral("Prefijo"), p);
            Txt(TxtPrefijo)->setText(QString::number(p));
        }
    if (!strNumero.trimmed().isEmpty())
        if (const auto v = CifraDeCaja(strNumero, QStringLiteral("El número del comprobante"), true)) {
            const qint64 n = v->Diezmilesimos() / Importe::Escala;
            mobjRecurso->SetCampos(QStringLiteral("Nro"), n);
            Txt(TxtNro)->setText(QString::number(n));
        }
    if (intTipoComprobante != 0) {
        MostrarTipo(intTipoComprobante);
        mobjRecurso->SetCampos(QStringLiteral("TipoComprobanteId"), intTipoComprobante);
    }
}

void FrmIVA::RepartirTotal(const Importe& total, const Importe& pje) {
    // total / (1 + pje / 100) = total × 100 / (100 + pje), redondeado una sola vez.
    const Importe gravado = Importe::Proporcion(total, Importe(100), Importe(100) + pje, 2);
    // For a total of 100 at 21 the net is 82.64 and the VAT 17.36. The VAT is taken by
    // subtraction, not computed from the rate, so the two always add up to the total.
    Poner(TxtGravado, gravado);
    Poner(TxtIVAInsc, total - gravado);
}

// Only warns and never stops the caller. It reads the row, not the boxes, so party, type and
// numbers must be stored first. It runs on loading and again on accepting, since the user may
// change the number in between.
void FrmIVA::AvisarDuplicado() {
    if (!mobjRecurso->VerificaComprobante(clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("ClienteId"))),
                                          int(clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("TipoComprobanteId")))),
                                          clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("Prefijo"))),
                                          clsIVA::EnteroDe(mobjRecurso->Campos(QStringLiteral("Nro")))))
        Dialogos::Mensaje(QStringLiteral("Comprobante ya ingresado para este cliente"));
}

// Common path of sales and purchases; compras changes only where a letter C amount goes and
// whether the date may start blank. Failures are left to the two public callers, which report them
// under their own names.
void FrmIVA::Cargar(qint64 lngClienteid, qint64 lngCuentaContableId, const Importe& monto, const QString& strLetra,
                    const QString& strPrefijo, const QString& strNumero, const QString& strAlicuota, int intTipoComprobante,
                    const QDate& dteDDJJ, const QDate& dteFechas, double sngPjeOperacion, bool compras) {
    Empezar();
    mobjRecurso->SetCampos(QStringLiteral("CuentaContableId"), lngCuentaContableId);
    // La parte: su número, su nombre, su CUIT y su número de ingresos brutos, en los cuadros y en la fila.
    clsClientes cliente;
    if (TomarParte(lngClienteid) && cliente.GetByKey(lngClienteid)) {
        // A party without a CAI gets "0" in both the box and the row. If the party cannot be taken
        // or read, this step is skipped and the load goes on.
        const QString cai = cliente.Campos(QStringLiteral("cai")).toString().trimmed();
        Txt(TxtCAI)->setText(cai.isEmpty() ? QStringLiteral("0") : cai);
        mobjRecurso->SetCampos(QStringLiteral("CAI"), Txt(TxtCAI)->text());
    }
    CargarNumeracion(strLetra, strPrefijo, strNumero, intTipoComprobante);
    const QString letra = strLetra.trimmed().toUpper();
    if (!monto.EsCero()) {
        Poner(TxtTotal, monto);
        // A blank or unreadable rate gives no value, which is not the same as a rate of "0": the
        // zero is stored and the total is still split, all of it as net.
        const std::optional<Importe> leida =
            strAlicuota.trimmed().isEmpty() ? std::nullopt : CifraDeCaja(strAlicuota, QStringLiteral("La alícuota"), false);
        const bool conAlicuota = leida.has_value();
        const Importe alicuota = leida.value_or(Importe());
        // In a withholding the whole amount is the tax withheld, so net, VAT and non-taxed amounts
        // are cleared. The row field for the rate comes from the box's dataField property, which
        // lets one lambda serve both kinds.
        const auto retencion = [&](int pje, int importe) {
            Poner(importe, monto);
            if (conAlicuota) {
                Txt(pje)->setText(alicuota.Texto(2));
                mobjRecurso->SetCampos(Txt(pje)->property("dataField").toString(), QVariant::fromValue(alicuota));
            }
            Poner(TxtGravado, Importe());
            Poner(TxtIVAInsc, Importe());
            Poner(TxtNoGravado, Importe());
        };
        const qint64 c = lngCuentaContableId;
        const auto parametro = [](const char* nombre) { return basLibros::NumeroParametro(QLatin1String(nombre)); };
        const bool ingBrutos = c == parametro("CajaCtaContableRIngBrutos") || c == parametro("CajaCtaContableRIngBrutosS") ||
                               (Opcion(QStringLiteral("OpcionIVARetencionIBCuentasFijas")) && CuentasFijasIngBrutos().contains(c));
        // The account decides what the amount is, and the first match wins, so an account that
        // fits both groups counts as Ganancias. The test c != 0 keeps a missing account from
        // matching a parameter that reads 0.
        if (c != 0 && (c == parametro("CajaCtaContableRGanancias") || c == parametro("CajaCtaContableRGananciasS"))) {
            retencion(TxtRGananciasPje, TxtRGanancias);
        } else if (c != 0 && ingBrutos) {
            retencion(TxtRIngBrutosPje, TxtRIngBrutos);
        } else if (c != 0 && (c == parametro("CajaCtaContableRIVA") || c == parametro("CajaCtaContableRIVAS"))) {
            Poner(TxtRIVA, monto);
            if (conAlicuota) {
                Txt(TxtRIVAPje)->setText(alicuota.Texto(2));
                mobjRecurso->SetCampos(QStringLiteral("RIVAPje"), QVariant::fromValue(alicuota));
                Poner(TxtGravado, Importe());
                Poner(TxtIVAInsc, Importe());
                Poner(TxtNoGravado, Importe());
            }
        } else if (conAlicuota) {
            // El comprobante mismo.
            Txt(TxtIVAInscPje)->setText(alicuota.Texto(2));
            mobjRecurso->SetCampos(QStringLiteral("IVAInscPje"), QVariant::fromValue(alicuota));
            if (Opcion(QStringLiteral("OpcionIVAPorcentajeOperacion")) && sngPjeOperacion != 0 && sngPjeOperacion != 100) {
                // (T + T × (99.81484 − p) / 100) / (1 + alícuota / 100) es T × (1998.1484 − 10 p) /
                // (1000 + 10 alícuota): se toma exacto y el gravado se redondea una sola vez, al centavo.
                const Importe factor = Importe::DesdeTexto(QStringLiteral("1998.1484")) - Importe::DesdeDouble(sngPjeOperacion * 10);
                const Importe gravado = Importe::Proporcion(monto, factor, Importe(1000) + alicuota * 10, 2);
                const Importe iva = Importe::Proporcion(gravado, alicuota, Importe(100), 2);
                Poner(TxtGravado, gravado);
                Poner(TxtIVAInsc, iva);
                // The non-taxed part is whatever remains, so the three amounts add up exactly to
                // monto despite the rounding of the other two.
                Poner(TxtNoGravado, monto - gravado - iva);
            } else if (letra != QLatin1String("C")) {
                // At 21, a total of 121 becomes 100 plus 21. A letter C voucher shows no separate
                // VAT, so its amount stays whole: non-taxed in purchases, TxtMonotributo in sales.
                RepartirTotal(monto, alicuota);
            } else if (compras) {
                Poner(TxtNoGravado, monto.Centavos());
            } else {
                Poner(TxtMonotributo, monto.Centavos());
            }
        }
    }
    AvisarDuplicado();
    mobjRecurso->SetCampos(QStringLiteral("DDJJ"), dteDDJJ);
    // An invalid date is shown as FechaNula, the mark for a blank selector; PeriodoDDJJ recognises
    // it and looks in the row instead.
    DtpMes()->setDate(dteDDJJ.isValid() ? dteDDJJ : clsABM::FechaNula);
    // With the option on, a sale starts with a blank date and nothing is written to "Fecha" here.
    if (!compras && Opcion(QStringLiteral("OpcionIVAFechaComprobanteEnBlanco"))) {
        DtpFecha()->setDate(clsABM::FechaNula);
    } else {
        mobjRecurso->SetCampos(QStringLiteral("Fecha"), dteFechas);
        DtpFecha()->setDate(dteFechas.isValid() ? dteFechas : clsABM::FechaNula);
    }
    MostrarCuenta(lngCuentaContableId);
    SoloAceptarYSalir();
}

void FrmIVA::CargarDatos(qint64 lngClienteid, qint64 lngCuentaContableId, const Importe& sngMontoColectiva, const QString& strLetra,
                         const QString& strPrefijo, const QString& strNumero, const QString& strAlicuota, int intTipoComprobante,
                         const QDate& dteDDJJ, const QDate& dteFechas, double sngPjeOperacion) {
    try {
        // Party 0 means there is nothing to load: it returns before a row is started, so the
        // window stays as it was.
        if (lngClienteid == 0) return;
        Cargar(lngClienteid, lngCuentaContableId, sngMontoColectiva, strLetra, strPrefijo, strNumero, strAlicuota, intTipoComprobante,
               dteDDJJ, dteFechas, sngPjeOperacion, false);
    }
    ERP_MANEJAR(QStringLiteral("frmIVA.CargarDatos"))
}

void FrmIVA::CargarDatosCompras(qint64 lngClienteid, qint64 lngCuentaContableId, const Importe& sngMontoColectiva,
                                const QString& strLetra, const QString& strPrefijo, const QString& strNumero,
                                const QString& strAlicuota, int intTipoComprobante, const QDate& dteDDJJ, const QDate& dteFechas,
                                double sngPjeOperacion, qint64 Renglon, const Importe& sngexento, const Importe& sngimpinterno) {
    try {
        if (lngClienteid == 0) return;
        Cargar(lngClienteid, lngCuentaContableId, sngMontoColectiva, strLetra, strPrefijo, strNumero, strAlicuota, intTipoComprobante,
               dteDDJJ, dteFechas, sngPjeOperacion, true);
        mobjRecurso->SetCampos(QStringLiteral("MovCajaId"), Renglon);
        if (!sngexento.EsCero()) Poner(TxtExento, sngexento);
        if (!sngimpinterno.EsCero()) Poner(TxtImpInterno, sngimpinterno);
        // Cargar has already split sngMontoColectiva alone, so the exempt amount and the internal
        // tax raise only the total. With 121, 10 and 5 the total becomes 136 while the net stays
        // at 100. Adding them before the split would tax them.
        if (!sngMontoColectiva.EsCero()) Poner(TxtTotal, NumeroDe(Txt(TxtTotal)) + sngexento + sngimpinterno);
        mobjRecurso->SetCampos(QStringLiteral("Fecha"), dteFechas);
        mobjRecurso->SetCampos(QStringLiteral("FCarga"), dteDDJJ);
    }
    ERP_MANEJAR(QStringLiteral("frmIVA.CargarDatosCompras"))
}

void FrmIVA::CargarDatosGasto(const QString& strnombre, qint64 lngCuentaContableId, const Importe& sngMontoColectiva,
                              const QString& strLetra, const QString& strPrefijo, const QString& strNumero, const QString& strAlicuota,
                              int intTipoComprobante, const QDate& DteFecha, const QDate& dteDDJJ) {
    try {
        Empezar();
        mobjRecurso->SetCampos(QStringLiteral("Nombre"), strnombre);
        mobjRecurso->SetCampos(QStringLiteral("CuentaContableId"), lngCuentaContableId);
        // An expense has a name but no party, so the number shows 0 and both Tags are emptied. The
        // name goes to the row as received and to the box in capitals.
        Buscar(BusParteNro)->setText(QStringLiteral("0"));
        Buscar(BusParteNombre)->setText(strnombre.trimmed().toUpper());
        Buscar(BusParteNro)->setProperty("Tag", QString());
        Buscar(BusParteNombre)->setProperty("Tag", QString());
        CargarNumeracion(strLetra, strPrefijo, strNumero, intTipoComprobante);
        const std::optional<Importe> leida =
            strAlicuota.trimmed().isEmpty() ? std::nullopt : CifraDeCaja(strAlicuota, QStringLiteral("La alícuota"), false);
        const bool conAlicuota = leida.has_value();
        const Importe alicuota = leida.value_or(Importe());
        // The rate is stored even when the amount is zero, while Cargar reads it only for a
        // nonzero amount.
        if (conAlicuota) {
            Txt(TxtIVAInscPje)->setText(alicuota.Texto(2));
            mobjRecurso->SetCampos(QStringLiteral("IVAInscPje"), QVariant::fromValue(alicuota));
        }
        if (!sngMontoColectiva.EsCero()) {
            Poner(TxtTotal, sngMontoColectiva);
            if (conAlicuota) {
                if (strLetra.trimmed().toUpper() != QLatin1String("C")) RepartirTotal(sngMontoColectiva, alicuota);
                else Poner(TxtNoGravado, sngMontoColectiva);
            }
        }
        mobjRecurso->SetCampos(QStringLiteral("DDJJ"), dteDDJJ);
        // The month can start blank although the row already holds the period; PeriodoDDJJ then
        // answers with the row's value.
        DtpMes()->setDate(Opcion(QStringLiteral("OpcionIVAMesEnBlancoGastos")) || !dteDDJJ.isValid() ? clsABM::FechaNula : dteDDJJ);
        // La fecha pasa a la fila cuando el usuario deja el selector.
        DtpFecha()->setDate(DteFecha.isValid() ? DteFecha : clsABM::FechaNula);
        MostrarCuenta(lngCuentaContableId);
        SoloAceptarYSalir();
    }
    ERP_MANEJAR(QStringLiteral("frmIVA.CargarDatosGasto"))
}

QVariant FrmIVA::Campos(const QString& campo) const {
    if (!mobjRecurso) return QVariant();
    return mobjRecurso->Campos(campo);
}

// The selector has priority, and the row answers only while the selector is blank.
QDate FrmIVA::PeriodoDDJJ() const {
    const QDate d = DtpMes()->date();
    return d == clsABM::FechaNula ? clsIVA::FechaDe(Campos(QStringLiteral("DDJJ"))) : d;
}

Importe FrmIVA::GetMontoGravado() const { return mobjRecurso ? mobjRecurso->GetMontoGravado() : Importe(); }

void FrmIVA::grabar(qint64 lngCajaId, qint64 lngNroASiento, const QDateTime& DteFecha) {
    // Dentro de la transacción de la caja: la falla va a la caja, que deshace todo; la ventana se
    // cierra después del Commit.
    if (!mobjRecurso || mobjRecurso->Filas() == 0) return;
    try {
        mobjRecurso->grabar(lngCajaId, lngNroASiento, DteFecha);
        // Grabadas: el controlador se suelta para que la caja cierre la ventana después del Commit
        // (una ventana agregando no se deja cerrar).
        abm_->Parameters(this, nullptr, QString(), form_, false);
        // mobjRecurso is kept here, unlike in Cancelar, so Campos and GetReg still answer after
        // saving. With ligada_ off, the next load binds again.
        ligada_ = false;
    }
    ERP_RELANZAR(QStringLiteral("frmIVA.grabar"))
}

void FrmIVA::Cancelar() {
    try {
        // The controller is released before the rows are destroyed, so it is not left holding
        // them, and before close(), which a window still adding would refuse.
        abm_->Parameters(this, nullptr, QString(), form_, false);
        mobjRecurso.reset();
        ligada_ = false;
        close();
    }
    ERP_MANEJAR(QStringLiteral("frmIVA.Cancelar"))
}

// When the line is found the boxes are redrawn from mobjRecurso, and the caller can show the
// window straight away. False also covers having no rows loaded.
bool FrmIVA::Esta(qint64 intLinea) {
    try {
        if (!mobjRecurso || !mobjRecurso->Esta(intLinea)) return false;
        abm_->DisplayFields();
        return true;
    }
    ERP_RELANZAR(QStringLiteral("frmIVA.Esta"))
}

Recordset FrmIVA::GetReg() { return mobjRecurso ? mobjRecurso->GetReg() : Recordset(); }

// The check on mobjRecurso matters because Salir uses it without looking. Outside an entry in
// progress, button 8 keeps its ordinary meaning in the controller.
void FrmIVA::Pulsado(int indice) {
    if (indice == 10) AceptarComprobante();
    else if (indice == 8 && mobjRecurso && mobjRecurso->mblnAlta) Salir();
    else PulsarControlador(indice);
}

void FrmIVA::AceptarComprobante() {
    if (!mobjRecurso) return;
    clsIVA& r = *mobjRecurso;
    AvisarDuplicado();
    if (Opcion(QStringLiteral("OpcionIVAFichaBienesUso")) && ChkBienUso()->isChecked() &&
        Registro::Ventanas().Existe(QStringLiteral("FrmBienesUso"))) {
        QWidget* w = MDIMenu::Principal() ? MDIMenu::Principal()->AbrirVentana(QStringLiteral("FrmBienesUso"))
                                          : MDIMenu::VentanaSuelta(QStringLiteral("FrmBienesUso"));
        if (w) w->show();
    }
    // An empty rate becomes a plain 0 before the checks run, so the row carries a number.
    if (MontoFrmIva(r.Campos(QStringLiteral("IVAInscPje"))).EsCero()) r.SetCampos(QStringLiteral("IVAInscPje"), 0);
    // A failed check returns with the window still open and nothing sent, so the user can correct
    // the voucher and accept again.
    if (!ControlarComprobante(false) || !ControlarCuit()) return;
    if (!MontoFrmIva(r.Campos(QStringLiteral("IVADif"))).EsCero() && MontoFrmIva(r.Campos(QStringLiteral("IVADifPje"))).EsCero()) {
        Dialogos::Mensaje(QStringLiteral("Debe Ingresar el porcentaje de la otra alícuota de IVA"));
        return;
    }

    // Los importes vuelven a quien maneja la ventana.
    const Importe iva = MontoFrmIva(r.Campos(QStringLiteral("IVAInsc")));
    const Importe gravado = MontoFrmIva(r.Campos(QStringLiteral("Gravado")));
    DestinoIva* destino = Destino();
    if (blnCobranza) {
        if (destino) destino->CargarIva(iva, gravado, false, false, Importe());
    } else if (!blnCorredor && !blnexportacion && !blnCompras) {
        const Importe total = MontoFrmIva(r.Campos(QStringLiteral("Total")));
        const Importe percepIB = MontoFrmIva(r.Campos(QStringLiteral("PercepIB")));
        const Importe precio = MontoFrmIva(r.Campos(QStringLiteral("Precio")));
        // A perception is passed on only when it is the entire voucher. With PercepIB 50 and Total
        // 50 it is 50; with Total 171 it is zero. Precio is tried next, under the same rule.
        const Importe percepcion = !percepIB.EsCero() && percepIB == total ? percepIB
                                   : !precio.EsCero() && precio == total    ? precio
                                                                            : Importe();
        if (destino) {
            destino->CargarIva(iva, gravado, false, false, percepcion);
            // La nota del comprobante de caja lleva el tipo y el número una sola vez.
            const QString tipo = destino->TipoComprobante().trimmed();
            // The test looks for the type alone, so a note that already mentions it gets nothing
            // more. Otherwise type FACTURA, letter A, prefix 3 and number 125 add "FACTURA A
            // 3-125".
            if (!tipo.isEmpty() && !destino->Nota().contains(tipo)) {
                destino->AgregarNota(QStringLiteral("%1 %2 %3-%4")
                                         .arg(tipo, r.Campos(QStringLiteral("Letra")).toString().trimmed())
                                         .arg(clsIVA::EnteroDe(r.Campos(QStringLiteral("Prefijo"))))
                                         .arg(clsIVA::EnteroDe(r.Campos(QStringLiteral("Nro")))));
            }
        }
    }
    // Hidden, not closed: the accepted rows must survive until grabar stores them.
    Ocultar();
}

void FrmIVA::Ocultar() {
    // Dentro de la ventana principal se oculta el marco (la caja lo vuelve a mostrar).
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->hide();
    hide();
}

void FrmIVA::Salir() {
    if (Dialogos::Mensaje(QStringLiteral("Cancela el comprobante de IVA cargado?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    const bool unico = mobjRecurso->BORRARUNO();
    DestinoIva* destino = blnCorredor || blnexportacion || blnCompras ? nullptr : Destino();
    // Zero amounts with descargar set tell the destination to take back what the accepted voucher
    // had loaded. Under the three flags tested above nobody is told, even if destino_ was
    // assigned.
    if (destino) destino->CargarIva(Importe(), Importe(), true, unico, Importe());
    if (unico) {
        abm_->Parameters(this, nullptr, QString(), form_, false);
        mobjRecurso.reset();
        ligada_ = false;
        close();
    } else {
        // Other vouchers remain, so the boxes are refreshed from the rows before hiding; otherwise
        // the deleted one would still be on screen at the next show.
        abm_->DisplayFields();
        Ocultar();
    }
}
