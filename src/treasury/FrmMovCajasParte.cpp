// La parte del comprobante de caja: búsqueda por número de cuenta (TxtBuscar(0)) o por nombre
// (TxtBuscar(1)), los pasos que siguen a la elección (letra, cuenta de la categoría en el renglón 1,
// condiciones fiscales, extracción del día, saldo de la cuenta corriente), la parte ocasional (número
// de cuenta "0" y un nombre escrito) y la carga de una aplicación de pagos en el comprobante.
#include "treasury/FrmMovCajas.h"
#include "accounts/clsCtaCte.h"
#include "clients/clsClientes.h"
#include "accounts/ClsAplicacionesPagoSQL.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "masters/clsCategorias.h"
#include "platform/Grilla.h"
#include "ledger/basCajas.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Null gives 0. The rounding to no decimals comes before the integer division by the scale, so a
// text that reads as 12.6 gives 13; dividing first would cut it to 12. Callers treat 0 as "no id".
qint64 IdParte(const QVariant& v) { return v.isNull() ? 0 : Formato::NumeroInicial(Formato::Texto(v)).Redondear(0).Diezmilesimos() / Importe::Escala; }

// Una condición fiscal leída: su nombre, o el texto de la que falta.
QString CondicionParte(const QVariant& v, const QString& falta) {
    // Trimmed first, so a name made of blanks counts as not entered, the same as an empty one.
    const QString t = Formato::Texto(v).trimmed();
    return t.isEmpty() ? falta : t;
}

} // namespace

// KeyAscii goes in and out: leaving it at 0 swallows the key. Indexes 0 and 1 look for the party,
// 2 and 3 for the header account. The search leaves the chosen id in TxtAux1, and an empty TxtAux1
// afterwards means nothing was chosen, so nothing is written to the voucher.
void FrmMovCajas::txt_KeyPresss(int Index, int& KeyAscii) {
    if (KeyAscii == 27) return;
    // Un comprobante grabado a la vista no cambia de parte ni de cuenta: se anula o se carga otro.
    if (abm_->Consultando()) {
        // Enter still gets through with a saved voucher on screen; other keys are swallowed,
        // except Esc, which has already left above.
        if (KeyAscii != 13) KeyAscii = 0;
        return;
    }
    if (KeyAscii == 13) KeyAscii = 0;
    // Depends on the line before: Enter is already 0 here and opens the search with no initial
    // text, while typing "4" opens it with "4".
    const QString inicial = KeyAscii == 0 ? QString() : QString(QChar(KeyAscii));
    const auto& B = form_.TxtBuscar;
    QLineEdit* aux1 = form_.TxtAux1;
    const bool todos = chk_->isChecked();
    // Emptied before searching, or an id left by an earlier use of this box would pass for a new
    // choice.
    aux1->clear();
    if (Index == 0) {
        // Un "0" es una parte ocasional: sin búsqueda; el nombre se escribe.
        if (inicial == QLatin1String("0") || B[0]->text().trimmed() == QLatin1String("0")) {
            // No party id may remain behind an occasional party. The typed "0" is not swallowed,
            // so it reaches the box; TxtBuscar_LostFocus later takes the name.
            B[0]->setProperty("Tag", QString());
            return;
        }
        clientes_->FindCod(aux1, B[0], B[1], inicial, todos, false);
        // The search already received this character as its initial text; letting it through would
        // type it into the box as well.
        KeyAscii = 0;
        if (!aux1->text().trimmed().isEmpty()) PasosDeParte(0);
    } else if (Index == 1) {
        // With account number "0" the name is free text, so the key goes to the box and no search
        // opens.
        if (B[0]->text().trimmed() == QLatin1String("0")) return;
        clientes_->FindNom(aux1, B[1], B[0], inicial, todos, false);
        KeyAscii = 0;
        if (!aux1->text().trimmed().isEmpty()) PasosDeParte(1);
    } else if (Index == 2 || Index == 3) {
        // La cuenta del encabezado por código (2) o por nombre (3): el comprobante queda sin parte.
        caja_->FindCtaContable(aux1, B[size_t(Index)], form_.TxtAux2, txtAux3_, inicial, Index == 2 ? 2 : 3);
        KeyAscii = 0;
        // Read before CuentaEnRenglon, which reuses TxtAux1 for the account data it looks up and
        // would overwrite the id.
        const qint64 cuenta = aux1->text().trimmed().toLongLong();
        if (!aux1->text().trimmed().isEmpty()) {
            caja_->SetCampos(QStringLiteral("CuentaContableId"), cuenta);
            caja_->SetCampos(QStringLiteral("ClienteId"), 0);
            B[2]->setProperty("Tag", QString::number(cuenta));
            B[3]->setProperty("Tag", QString::number(cuenta));
            CuentaEnRenglon(1, cuenta);
        }
    }
    aux1->clear();
    form_.TxtAux2->clear();
}

// Runs after a party is chosen, with its id still in TxtAux1. The id must be taken first, because
// CuentaEnRenglon reuses that box. indice tells how the party was found (0 by account number, 1 by
// name) and matters just for the fiscal check.
void FrmMovCajas::PasosDeParte(int indice) {
    const auto& B = form_.TxtBuscar;
    const qint64 id = form_.TxtAux1->text().trimmed().toLongLong();
    B[0]->setProperty("Tag", QString::number(id));
    B[1]->setProperty("Tag", QString::number(id));
    caja_->SetCampos(QStringLiteral("ClienteId"), id);
    // Loads the party into clientes_; the Campos reads below and CuentaDeCategoria work on
    // whatever is loaded there.
    clientes_->GetByKey(id);
    const int responsable = clientes_->Campos(QStringLiteral("AfipResponsableId")).toInt();
    // Responsible types 5 and 6 take letter C; the rest take A, including a party with no type,
    // which reads as 0.
    txt_[13]->setText(responsable == 5 || responsable == 6 ? QStringLiteral("C") : QStringLiteral("A"));
    const QVariant categoria = clientes_->Campos(QStringLiteral("CategoriaId"));
    // Without a category there is no account to propose, and the steps below are skipped too:
    // fiscal check, daily extraction notice and balance.
    if (IdParte(categoria) == 0) return;
    const qint64 cuenta = CuentaDeCategoria();
    CuentaEnRenglon(1, cuenta);
    caja_->SetCampos(QStringLiteral("CuentaContableId"), cuenta);
    if (Opcion(QStringLiteral("InstCtaCtePorRenglon"))) caja_->SetCamposA(1, QStringLiteral("Clienteid"), id);
    if (Opcion(QStringLiteral("InstControlCondicionFiscal"))) {
        // The criterion depends on the search used. By number, accounts from 1000 up are checked
        // (999 is not, 1000 is); by name, parties of category 2.
        const bool controlar = indice == 0 ? IdParte(clientes_->Campos(QStringLiteral("NroCtaCte"))) >= 1000 : IdParte(categoria) == 2;
        if (controlar) CondicionFiscal(id);
    }
    // Just a notice: it does not stop the voucher. The day's movements are looked up only when the
    // option is on.
    if (Opcion(QStringLiteral("InstLimiteExtraccionEfectivo")) && caja_->getmovimientosdiarios())
        Dialogos::Mensaje(QStringLiteral("Este cliente ya ha realizado una extraccion en este día"), Dialogos::Informacion);
    MostrarSaldo();
}

// Uses the account number shown in the box, not the party id kept in its Tag, so the box must
// already hold the chosen party's number.
void FrmMovCajas::MostrarSaldo() {
    clsCtaCte cuentas;
    const Importe saldo = cuentas.getSaldoCC(IdParte(form_.TxtBuscar[0]->text().trimmed()), Entorno::Ahora().date());
    lblSaldo_->setText(QStringLiteral("Saldo Cuenta Corriente:") + Formato::Numero(saldo));
}

// Works on the party loaded in clientes_, so GetByKey must run before it. Returns 0 when the party
// has no category, when the category is not found, or when it has no account.
qint64 FrmMovCajas::CuentaDeCategoria() {
    const qint64 categoria = IdParte(clientes_->Campos(QStringLiteral("CategoriaId")));
    if (categoria == 0) return 0;
    clsCategorias categorias;
    if (!categorias.GetByKey(categoria)) return 0;
    return IdParte(categorias.Campos(QStringLiteral("CuentaContableId")));
}

// Puts an account in a row, both on screen and in the voucher. The three auxiliary boxes serve as
// scratch space and are overwritten, so callers must read anything they need from them beforehand.
void FrmMovCajas::CuentaEnRenglon(int fila, qint64 cuenta) {
    QLineEdit* aux[] = {form_.TxtAux1, form_.TxtAux2, txtAux3_};
    caja_->GetCtaContable(aux[0], aux[1], aux[2], cuenta);
    // Columns 0 to 2 are display only: their change event stores nothing in the row, which is why
    // the id is written separately below.
    for (int c = 0; c < 3; ++c) fgrData_->SetTextMatrix(fila, c, aux[c]->text());
    fgrData_->SetRowData(fila, cuenta);
    caja_->SetCamposA(fila, QStringLiteral("CuentaContableId"), cuenta);
}

// Shows the party's fiscal conditions for the user to confirm; it changes nothing. The left joins
// keep the party even when a condition is missing, so the gap appears as "NO INGRESADA" instead of
// hiding the whole message.
void FrmMovCajas::CondicionFiscal(qint64 clienteId) {
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT AFIPResponsables.Nombre, GanaciasCondiciones.Nombre, RGRegimen.Nombre, IngBrutosCondiciones.Nombre "
                       "FROM Clientes "
                       "LEFT JOIN RGRegimen ON RGRegimen.RGRegimenId = Clientes.rgRegimenId "
                       "LEFT JOIN IngBrutosCondiciones ON IngBrutosCondiciones.IngBrutosCondicionId = Clientes.IngBrutosCondicionId "
                       "LEFT JOIN GanaciasCondiciones ON GanaciasCondiciones.GanaciasCondicionId = Clientes.GanaciasCondicionId "
                       "LEFT JOIN AFIPResponsables ON AFIPResponsables.AFIPResponsableId = Clientes.AFIPResponsableId "
                       "WHERE Clientes.ClienteId = ?"),
        {clienteId});
    // No row means the party itself was not found, since the left joins cannot drop it.
    if (r.RecordCount() == 0) return;
    const QString iibb = Formato::Texto(r.Valor(3)).trimmed();
    QString texto = QStringLiteral("Compruebe si los siguientes datos son correctos:\n");
    texto += QStringLiteral("Condición IVA: ") + CondicionParte(r.Valor(0), QStringLiteral("NO INGRESADA")) + QLatin1Char('\n');
    texto += QStringLiteral("Condición Ganancias: ") + CondicionParte(r.Valor(1), QStringLiteral("NO INGRESADA")) + QLatin1Char('\n');
    texto += QStringLiteral("Régimen Retención: ") + CondicionParte(r.Valor(2), QStringLiteral("NO INGRESADO")) + QLatin1Char('\n');
    texto += QStringLiteral("Condición IIBB: ") + (iibb.isEmpty() ? QStringLiteral("NO INGRESADA\n") : iibb);
    Dialogos::Mensaje(texto, Dialogos::Informacion);
}

// Acts when focus leaves the number or name box, and just for account number "0" with a name
// present. A registered party is left alone.
void FrmMovCajas::TxtBuscar_LostFocus(int indice) {
    if (indice > 1 || abm_->Consultando()) return;
    const auto& B = form_.TxtBuscar;
    if (B[0]->text().trimmed() != QLatin1String("0")) return;
    const QString nombre = B[1]->text();
    const bool hay = indice == 1 ? !nombre.trimmed().isEmpty() : !nombre.isEmpty();
    if (!hay) return;
    // Parte ocasional: sin entrada en el padrón, el nombre en el encabezado.
    caja_->SetCampos(QStringLiteral("Encabezado"), nombre.trimmed().toUpper());
    // Null removes any party chosen earlier, so the voucher is identified by the header name
    // alone.
    caja_->SetCampos(QStringLiteral("CLIENTEID"), QVariant());
    B[1]->setText(nombre.toUpper());
    B[0]->setProperty("Tag", QString());
    B[1]->setProperty("Tag", QString());
}

void FrmMovCajas::CargarDatosSQL() {
    // Ownership moves here, leaving the member null: a second call finds nothing and returns
    // before emptying the grids. The application is released when this method ends.
    std::unique_ptr<ClsAplicacionesPagoSQL> aplicacion = std::move(mobjAplicacionSQL);
    if (!aplicacion) return;
    VaciarGrillas();
    const auto& B = form_.TxtBuscar;
    const qint64 id = IdParte(aplicacion->Campos(QStringLiteral("ClienteId")));
    caja_->SetCampos(QStringLiteral("ClienteId"), id);
    caja_->SetCampos(QStringLiteral("AplicacionPagoId"), aplicacion->Campos(QStringLiteral("AplicacionPagoId")));
    clientes_->GetByKey(id);
    B[0]->setText(Formato::Texto(clientes_->Campos(QStringLiteral("NroCtaCte"))));
    B[1]->setText(Formato::Texto(clientes_->Campos(QStringLiteral("Nombre"))).trimmed());
    B[0]->setProperty("Tag", QString::number(id));
    B[1]->setProperty("Tag", QString::number(id));

    // El renglón de la parte: la cuenta de su categoría o, sin ella, la parte en el renglón.
    const qint64 cuenta = CuentaDeCategoria();
    // A trial lookup: an empty TxtAux2 means there is no usable account, and row 1 then carries
    // the party instead.
    caja_->GetCtaContable(form_.TxtAux1, form_.TxtAux2, txtAux3_, cuenta);
    const bool conCuenta = !form_.TxtAux2->text().isEmpty();
    if (conCuenta) {
        CuentaEnRenglon(1, cuenta);
        caja_->SetCampos(QStringLiteral("CuentaContableid"), cuenta);
        if (Opcion(QStringLiteral("InstCtaCtePorRenglon"))) caja_->SetCamposA(1, QStringLiteral("Clienteid"), id);
    } else {
        for (int c = 0; c < 3; ++c) fgrData_->SetTextMatrix(1, c, QString());
        fgrData_->SetRowData(1, QVariant());
        caja_->SetCamposA(1, QStringLiteral("Clienteid"), id);
        // Column 7 is display only, so this name does not reach the row; the id was stored by the
        // line above.
        fgrData_->SetTextMatrix(1, 7, B[1]->text());
    }

    const auto monto = [&](const char* columna) { return Importe::Desde(aplicacion->Campos(QString::fromLatin1(columna))); };
    const Importe pago = monto("MontoPago"), efectivo = monto("MontoEfectivo"), rg = monto("MontoRG"), rib = monto("MontoRIB"),
                  riva = monto("MontoRIVA");
    int fila = 2;
    // Payment equal to cash means the withholdings are not included in it, so they are added. With
    // payment and cash 1000 and withholdings 50, 30 and 20, row 1 gets Debe 1100, matched by Haber
    // 50 + 30 + 20 + 1000.
    if (pago > Importe() && pago == efectivo) {
        // Un pago: la parte al Debe con lo que se le retuvo.
        const Importe total = pago + rg + rib + riva;
        // The row is written directly as well as the cell, because the cell event stores nothing
        // while loading or when the grid is not editable.
        caja_->SetCamposA(1, QStringLiteral("Debe"), QVariant::fromValue(total));
        EscribirImporte(1, 5, total);
    } else if (efectivo < Importe()) {
        // Una cobranza: la parte al Haber (con InstServiciosPorAplicacion y sin cuenta, un renglón por ítem).
        if (Opcion(QStringLiteral("InstServiciosPorAplicacion")) && !conCuenta) {
            // Rewrites the rows from 1 on, one per item, and moves fila past them so that the
            // following entries do not overwrite them.
            ServiciosDeAplicacion(IdParte(aplicacion->Campos(QStringLiteral("AplicacionPagoId"))), fila);
        } else {
            caja_->SetCamposA(1, QStringLiteral("Haber"), QVariant::fromValue(pago.Abs()));
            fgrData_->SetTextMatrix(1, 6, pago.Abs().Texto(2));
        }
    } else {
        // Here the payment is taken as it stands: 1000 with cash 900 and a withholding of 100
        // gives Debe 1000 against Haber 100 + 900.
        caja_->SetCamposA(1, QStringLiteral("Debe"), QVariant::fromValue(pago));
        fgrData_->SetTextMatrix(1, 5, pago.Texto(2));
    }
    // Retenciones, cada una al Haber de su cuenta.
    const std::pair<Importe, const char*> retenciones[] = {{rg, "CajaCtaContableRGanancias"},
                                                           {rib, "CajaCtaContableRIngBrutos"},
                                                           {riva, "CajaCtaContableRIVA"}};
    for (const auto& [importe, parametro] : retenciones) {
        // A zero withholding uses no row, so the entries stay contiguous: if just the second one
        // has an amount, it goes to row 2 and the cash to row 3.
        if (importe == Importe()) continue;
        CuentaEnRenglon(fila, basCajas::ParametroEntero(QString::fromLatin1(parametro)));
        caja_->SetCamposA(fila, QStringLiteral("Haber"), QVariant::fromValue(importe));
        EscribirImporte(fila, 6, importe);
        ++fila;
    }
    // El efectivo, sin cuenta (la completa el usuario).
    if (efectivo > Importe()) {
        caja_->SetCamposA(fila, QStringLiteral("Haber"), QVariant::fromValue(efectivo));
        EscribirImporte(fila, 6, efectivo);
    } else if (efectivo < Importe()) {
        // Negative cash goes to Debe without its sign: payment and cash of -500 with no
        // withholdings give Haber 500 in row 1 and Debe 500 here.
        caja_->SetCamposA(fila, QStringLiteral("Debe"), QVariant::fromValue(efectivo.Abs()));
        EscribirImporte(fila, 5, efectivo.Abs());
    }
    CalcularTotales();
}

// Writes one Haber row per application item, in item order, starting at row 1. The inner joins
// leave out items with no matching service or account. The caller must have set ClienteId in the
// voucher, as it is copied to each row.
void FrmMovCajas::ServiciosDeAplicacion(qint64 aplicacionId, int& fila) {
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT PlanCuentas.CuentaContableId, PlanCuentas.ImpCaja, PlanCuentas.Codigo, PlanCuentas.Nombre, "
                       "Clientes.ClienteId, Clientes.Nombre AS Cliente, AplicacionesPagoDetalle.Debe "
                       "FROM SV_Servicios "
                       "INNER JOIN TiposComprobantes ON TiposComprobantes.ServicioId = SV_Servicios.ServicioId "
                       "INNER JOIN CtaCte ON CtaCte.TipoComprobanteId = TiposComprobantes.TipoComprobanteId "
                       "INNER JOIN AplicacionesPagoDetalle ON AplicacionesPagoDetalle.MoNumero = CtaCte.CtaCteId "
                       "INNER JOIN PlanCuentas ON PlanCuentas.CuentaContableId = SV_Servicios.CuentaContableId "
                       "INNER JOIN Clientes ON Clientes.ClienteId = CtaCte.ClienteId "
                       "WHERE AplicacionesPagoDetalle.AplicacionPagoId = ? ORDER BY AplicacionesPagoDetalle.AplicacionPagoDetalleId"),
        {aplicacionId});
    const QVariant parte = caja_->Campos(QStringLiteral("ClienteId"));
    int f = 1;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext(), ++f) {
        const qint64 cuenta = IdParte(r.Valor(0));
        // Offset by one because result column 0 is the account id, which is not shown.
        for (int c = 0; c < 3; ++c) fgrData_->SetTextMatrix(f, c, Formato::Texto(r.Valor(c + 1)).trimmed());
        fgrData_->SetRowData(f, cuenta);
        caja_->SetCamposA(f, QStringLiteral("CuentaContableId"), cuenta);
        caja_->SetCamposA(f, QStringLiteral("Clienteid"), parte);
        const Importe importe = Importe::Desde(r.Valor(6)).Abs();
        caja_->SetCamposA(f, QStringLiteral("Haber"), QVariant::fromValue(importe));
        fgrData_->SetTextMatrix(f, 6, importe.Texto(2));
        fgrData_->SetTextMatrix(f, 7, Formato::Texto(r.Valor(5)).trimmed());
        // Overwritten on each pass, so the header ends up with the last item's account.
        caja_->SetCampos(QStringLiteral("CuentaContableid"), cuenta);
    }
    // f is one past the last row written: three items fill rows 1 to 3 and give 4. With no items f
    // stays at 1, and the minimum of 2 keeps row 1 for the party.
    fila = std::max(f, 2);
}
