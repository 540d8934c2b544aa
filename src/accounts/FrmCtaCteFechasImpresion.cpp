// La ventana "Cuenta Corriente": "Imprimir" según la solapa, la nota de débito de intereses, lo que la
// parte tiene a futuro ("...") e "Imprimir Recibo" de la segunda tesorería.
#include "accounts/FrmCtaCteFechas.h"
#include "core/base/Dialogos.h"
#include "core/base/EntradaEntera.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "reports/clsReportServer.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Prefix of the handler names passed to ERP_MANEJAR, as in "frmCtaCte.CmdData_Click".
const QString NombreImpresionCtaCte = QStringLiteral("frmCtaCte");

// El texto de un cuadro como importe, leído entero (vacío = 0; "1,234.50" y "150,50" se leen como
// se escriben, nunca su comienzo).
Importe ImporteCuadroCtaCte(const QLineEdit* t, bool* ok = nullptr) { return Formato::LeerNumero(t->text(), ok); }

// El importe de un cuadro, o el error de negocio que dice por qué no es una cifra (con el cuadro a enfocar).
Importe ImporteExigidoCtaCte(const QLineEdit* t, const QString& sujeto, const QString& cuadro) {
    // Unlike the reader above, this one keeps the reason for a rejected text, so the message can
    // name the amount (sujeto) and say what is wrong with it.
    const Formato::Cifra c = Formato::LeerCifra(t->text());
    if (!c.Bien()) throw ErrorErp::Negocio(c.Aviso(sujeto), cuadro);
    return c.valor;
}

} // namespace

void FrmCtaCteFechas::ConectarImpresion() {
    // The printing methods report bad input by throwing, and an exception must not leave a Qt
    // slot, so each click is handled inside its own lambda. The index is captured by value because
    // the loop variable is gone by the time the button is pressed.
    for (int i : {1, 3, 6, 8}) {
        connect(cmd_[size_t(i)], &QPushButton::clicked, this, [this, i] {
            try {
                switch (i) {
                case 1: Imprimir(); break;
                case 3: AgregarInteres(); break;
                case 6: ImprimirFuturo(); break;
                case 8: ImprimirRecibo(); break;
                default: break;
                }
            }
            ERP_MANEJAR(NombreImpresionCtaCte + QStringLiteral(".CmdData_Click"))
        });
    }
    connect(TxtData(7), &QLineEdit::editingFinished, this, [this] {
        try { CalcularInteres(); }
        ERP_MANEJAR(NombreImpresionCtaCte + QStringLiteral(".TxtData_KeyPress"))
    });
    // En la instalación de la segunda tesorería el recibo se ofrece con "Detalle Articulos".
    connect(ChkData(8), &QCheckBox::toggled, this, [this](bool tildado) {
        // On other installations the tick leaves the button's visibility as it was.
        if (Opcion(QStringLiteral("optSecondAccountTables"))) CmdData(8)->setVisible(tildado);
    });
}

QString FrmCtaCteFechas::EmailParte() const {
    // Without a party the query is skipped; a party with no row also yields an empty address.
    if (ClienteId() == 0) return QString();
    Recordset r = basConexiones::GetRs(QStringLiteral("SELECT Email FROM Clientes WHERE ClienteId = ?"), {ClienteId()});
    return r.Eof() ? QString() : r.Valor(0).toString().trimmed();
}

void FrmCtaCteFechas::Imprimir() {
    // The cases follow the order in which the tabs were added, so moving a tab changes what it
    // prints. The dates are read from the controls at this moment, not from the last "Consultar".
    // In the cheque calls the first flag is true for received and false for delivered, and the
    // last one asks for rejected cheques.
    switch (SSTab->currentIndex()) {
    case 0: ImprimirEstadoCuenta(); break;
    case 1:
        ctacte_.GetChequesImpresion(NroCtaCte(), DTPData(0)->date(), DTPData(1)->date(), true, 0, QString(), false, EmailParte());
        break;
    case 2:
        ctacte_.GetChequesImpresion(NroCtaCte(), DTPData(0)->date(), DTPData(1)->date(), false, 0, QString(), false, EmailParte());
        break;
    case 3: {
        // Primero los entregados rechazados, después los recibidos rechazados.
        const QString email = EmailParte();
        ctacte_.GetChequesImpresion(NroCtaCte(), DTPData(0)->date(), DTPData(1)->date(), false, 0, QString(), true, email);
        ctacte_.GetChequesImpresion(NroCtaCte(), DTPData(0)->date(), DTPData(1)->date(), true, 0, QString(), true, email);
        break;
    }
    case 4: ImprimirRotacion(); break;
    default: break;   // "Cobranzas y Pagos" no imprime
    }
}

// Picks one report from the ticks and the installation options. With ChkData(7) ticked, no second
// account tables and no agreement accounts, it prints the application summary. In the other cases,
// unless ChkData(7) is ticked on an agreement installation without second tables, ChkData(8) is
// tried first and ChkData(5) next. Whatever is left reaches the printed summary at the end.
void FrmCtaCteFechas::ImprimirEstadoCuenta() {
    const qint64 parte = ClienteId();
    const QDate desde = DTPData(0)->date(), hasta = DTPData(1)->date();
    // The type travels as text with a leading space: an item whose data is 3 gives " 3", and no
    // selection gives " 0".
    const QString tipo = QLatin1Char(' ') + QString::number(cmbdata(0)->currentData().toLongLong());
    const int seccion = cmbdata(1)->currentData().toInt();
    const bool detalleAplicacion = ChkData(7)->isChecked();
    const bool instalacion94 = Opcion(QStringLiteral("optSecondAccountTables"));
    bool okInteres = true;
    const QString textoInteres = TxtData(7)->text().trimmed();
    // An empty rate counts as 0, but text that is not a number stops the printing. Rate and
    // opening balance are checked before a report is chosen, so a bad value also blocks the
    // reports that do not use it.
    double interes = textoInteres.isEmpty() ? 0.0 : Formato::LeerNumero(textoInteres, &okInteres).ToDouble();
    if (!okInteres) throw ErrorErp::Negocio(QStringLiteral("Debe ingresar un valor numerico"), QStringLiteral("TxtData(7)"));
    const Importe inicial = ImporteExigidoCtaCte(TxtData(3), QStringLiteral("El saldo inicial"), QStringLiteral("TxtData(3)"));

    if (!detalleAplicacion || instalacion94) {
        // ChkData(8) wins over ChkData(5) when both are ticked, because each branch returns after
        // its report.
        if (ChkData(8)->isChecked()) {
            if (Opcion(QStringLiteral("optApplicationArticles"))) {
                const int r = Dialogos::Mensaje(QStringLiteral("Imprimite solo los pendientes?"), Dialogos::SiNo | Dialogos::Pregunta);
                // Only an explicit No passes true here; Yes passes false.
                ctacte_.GetResumenAplicacionArticulos(desde, hasta, parte, r == Dialogos::RespNo, 0, false);
            } else if (instalacion94) {
                ctacte_.GetResumenCtaFecha99(parte, desde, hasta);
            } else {
                ctacte_.getResumenDolarPesos(parte, desde, hasta, false, tipo, ChkData(1)->isChecked(), ChkData(2)->isChecked());
            }
            return;
        }
        if (ChkData(5)->isChecked()) {
            ctacte_.getResumenCtaImpresoUni(NroCtaCte(), desde, hasta, false, tipo, inicial, 999, seccion, ChkData(1)->isChecked(),
                                            ChkData(2)->isChecked(), false, OpData(3)->isChecked(), OpData(4)->isChecked(), interes,
                                            ChkData(3)->isChecked(), ChkData(4)->isChecked(), ChkData(6)->isChecked());
            return;
        }
    } else if (!Opcion(QStringLiteral("optAgreementAccounts"))) {
        ctacte_.GetResumenAplicacion(desde, hasta, parte);
        return;
    }
    // El resumen impreso de la parte (con la aplicación solo en las cuentas de convenio).
    if (TxtData(9)->text().trimmed().isEmpty()) TxtData(9)->setText(QStringLiteral("0"));
    bool okPendiente = true;
    const Importe pendiente = ImporteCuadroCtaCte(TxtData(9), &okPendiente);
    if (!okPendiente) throw ErrorErp::Negocio(QStringLiteral("Debe ingresar un valor numerico"), QStringLiteral("TxtData(9)"));
    clsCtaCte::PedidoImpreso p;
    p.lngClienteid = parte;
    p.dteDesde = desde;
    p.dtehasta = hasta;
    // The same tick, ChkData(7), feeds two fields that are never true together: with second
    // account tables it sets blnpendiente, otherwise blnAplicacion. Unticked, both stay false.
    p.blnpendiente = instalacion94 && detalleAplicacion;
    p.strFiltro = tipo;
    p.sngSaldoAnterior = inicial;
    p.categoriaid = 999;
    p.Seccion = seccion;
    p.vencimiento = ChkData(1)->isChecked();
    p.Cancelado = ChkData(2)->isChecked();
    p.Vencido = OpData(3)->isChecked();
    p.Avencer = OpData(4)->isChecked();
    p.sngInteres = interes;
    p.Carga = ChkData(3)->isChecked();
    p.blnDolar = ChkData(4)->isChecked();
    p.blnNoCancelado = OpData(0)->isChecked();
    p.sngpen = pendiente;
    p.Excel = ChkData(6)->isChecked();
    p.blnAplicacion = detalleAplicacion && !instalacion94;
    p.dtedesdeA = desde;
    p.dtehastaA = hasta;
    p.email = EmailParte();
    // This is the interest amount exactly as shown in its box, while sngInteres above carries the
    // percentage.
    p.textoInteres = TxtData(6)->text();
    ctacte_.ResumenImpreso(p);
}

void FrmCtaCteFechas::ImprimirRotacion() {
    // La rotación de crédito (88): una sola fila en memoria; sus cifras van como campos de cabecera.
    Recordset fila = Recordset::Nuevo();
    InfoCampo c;
    c.Name = QStringLiteral("NroCtaCte");
    c.Type = Ado::adBigInt;
    fila.AgregarCampo(c);
    fila.AddNew();
    fila.Fields(0).SetValue(NroCtaCte());
    fila.MoveFirst();
    clsReportServer srv;
    srv.AgregarDatosReporte(QStringLiteral("fldnroctacte"), TxtData(0)->text());
    srv.AgregarDatosReporte(QStringLiteral("fldnombre"), TxtData(1)->text());
    srv.AgregarDatosReporte(QStringLiteral("flddesde"), DTPData(0)->date().toString(Formato::FechaCorta));
    srv.AgregarDatosReporte(QStringLiteral("fldhasta"), DTPData(1)->date().toString(Formato::FechaCorta));
    // Paired by position with Rotacion(0) to Rotacion(6): "fld19" takes the account balance,
    // "fld24" the days of rotation and "fld26" the period, with no "fld25". Reordering either side
    // would print figures under the wrong heading.
    const char* campos[] = {"fld19", "fld20", "fld21", "fld22", "fld23", "fld24", "fld26"};
    for (int i = 0; i < 7; ++i) srv.AgregarDatosReporte(QString::fromLatin1(campos[i]), Rotacion(i)->text());
    srv.ShowReportRS(88, fila, true);
}

// Example: 100.50 overdue at 5 % gives 5.0250 and is shown as 5.02, while 101.50 gives 5.0750 and
// is shown as 5.08, since halves go to the even cent. An empty percentage leaves the amount box
// untouched.
void FrmCtaCteFechas::CalcularInteres() {
    const QString texto = TxtData(7)->text().trimmed();
    if (texto.isEmpty()) return;
    bool ok = true;
    const Importe porcentaje = Formato::LeerNumero(texto, &ok);
    if (!ok) {
        // AgregarInteres charges whatever this box holds without recalculating it, so an amount
        // from an earlier percentage must not survive a failed reading.
        TxtData(6)->clear();
        throw ErrorErp::Negocio(QStringLiteral("Debe ingresar un valor numerico"), QStringLiteral("TxtData(7)"));
    }
    bool okVencido = true;
    const Importe vencido = ImporteCuadroCtaCte(TxtData(2), &okVencido);
    if (!okVencido) {
        TxtData(6)->clear();
        // Called for the exception it throws, which explains why the overdue balance cannot be
        // read; its result is not used.
        ImporteExigidoCtaCte(TxtData(2), QStringLiteral("El saldo vencido"), QStringLiteral("TxtData(2)"));
    }
    // El cociente queda primero en el tipo moneda (cuatro decimales) y se muestra a centavos, las
    // mitades al par en los dos redondeos.
    TxtData(6)->setText(Importe::Proporcion(vencido, porcentaje, Importe(100), 4, Importe::Mitades::AlPar).CentavosPar().Formato());
}

void FrmCtaCteFechas::AgregarInteres() {
    // Permission is checked before the party, the amount and the confirmation, so a user who lacks
    // it is refused before being asked anything.
    ExigirModificar();
    const qint64 parte = ClienteId();
    if (parte == 0) throw ErrorErp::Negocio(QStringLiteral("Debe elegir una cuenta"), QStringLiteral("TxtData(0)"));
    bool ok = true;
    // An empty box reads as 0 and is then refused by the greater-than-zero check.
    const Importe importe = ImporteCuadroCtaCte(TxtData(6), &ok);
    if (!ok) throw ErrorErp::Negocio(QStringLiteral("Debe ingresar un valor numerico"), QStringLiteral("TxtData(6)"));
    // Un débito de intereses negativo o nulo no es un débito.
    if (importe <= Importe())
        throw ErrorErp::Negocio(QStringLiteral("El importe de interés debe ser mayor que cero"), QStringLiteral("TxtData(6)"));
    if (Dialogos::Mensaje(QStringLiteral("Ingresa este comprobante a la ctacte?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
        return;
    // The debit is dated, and falls due, on the last day of the chosen period rather than today.
    const QDate hasta = DTPData(1)->date();
    {
        // The inner block ends the transaction object before Consultar reads the account again.
        // Commit is reached only if the insert did not throw.
        basConexiones::Transaccion t;
        // The values are bound by position: party, date, amount rounded to cents, due date and, as
        // the voucher number, the account number.
        basConexiones::Ejecutar(QStringLiteral("INSERT INTO CtaCte (ClienteId, Fecha, TipoComprobanteId, Importe, DH, Fvto, Letra, Prefijo, Nro, "
                                               "Detalle) VALUES (?, ?, 3, ?, 1, ?, ' ', 1, ?, 'Intereses sobre Saldo CtaCte')"),
                                {parte, QDateTime(hasta, QTime(0, 0)), QVariant::fromValue(importe.CentavosPar()), QDateTime(hasta, QTime(0, 0)),
                                 NroCtaCte()});
        t.Commit();
    }
    // With the amount cleared, a second press finds 0 and is refused instead of inserting the same
    // debit again.
    TxtData(6)->clear();
    TxtData(7)->clear();
    Consultar();
}

void FrmCtaCteFechas::ImprimirRecibo() {
    // El número se lee entero (1 a 99999999): lo que no lo es se dice y se vuelve a pedir.
    const std::optional<qint64> leido = Dialogos::EntradaEntera(QStringLiteral("Ingrese el numero de recibo a imprimir"),
                                                                QStringLiteral("El número de recibo"), 1, 99999999, QStringLiteral("Recibo"),
                                                                QStringLiteral("0"));
    if (!leido) return;
    const qint64 numero = *leido;
    // If several rows share the number, the one with the lowest MovCajaId is printed, because only
    // the first row is read.
    Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT MovCajaId FROM MovCaja1 WHERE TipoComprobanteId = 2 AND Nro = ? ORDER BY MovCajaId"),
                                        {numero});
    if (rs.Eof()) {
        Dialogos::Mensaje(QStringLiteral("No existe el recibo %1").arg(numero), Dialogos::Informacion);
        return;
    }
    // El recibo lo imprime la tesorería (rutina registrada por nombre).
    const clsCtaCte::RutinaImpresion* f = clsCtaCte::RutinasImpresion().Buscar(QStringLiteral("clsCajas.ImprimirRecibo"));
    // Covers both a name that was not registered and an entry that holds no routine to call.
    if (!f || !*f) {
        Dialogos::Mensaje(clsCtaCte::ReimpresionNoDisponible, Dialogos::Informacion);
        return;
    }
    (*f)({rs.Valor(0).toLongLong()});
}

void FrmCtaCteFechas::ImprimirFuturo() {
    Recordset rs = ctacte_.FilasFuturo(ClienteId(), DTPData(1)->date());
    // With nothing in the future up to what FilasFuturo returns, the button ends silently, without
    // a message or an empty report.
    if (rs.RecordCount() == 0) return;
    clsReportServer srv;
    // The heading joins account and name, so account 1520 named "Almacén Sur" prints as
    // "1520-Almacén Sur".
    srv.AgregarDatosReporte(QStringLiteral("lblcli"), TxtData(0)->text().trimmed() + QLatin1Char('-') + TxtData(1)->text().trimmed());
    srv.ShowReportRS(225, rs, true);
}
