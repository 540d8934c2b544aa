// Las búsquedas de la grilla de detalle de la caja y lo que sigue a la cuenta elegida.
//
// Una tecla en una columna de búsqueda no llega a la celda: es el texto inicial de la búsqueda
//   0 imputación de caja, 1 código, 2 nombre de la cuenta (con InstClaveCuentasRestringidas, las
//     cuentas 200 y 210 piden la clave de un supervisor de la sección 1);
//   4 código de detalle (su id en la 3 y su nombre en el detalle);
//   7 parte (su nombre; la cuenta de su categoría en el renglón);
//   11 promotor, con InstGrillaPromotor (el detalle guarda su id).
// Después de elegir una cuenta, la primera regla que corresponde: una cuenta de IVA abre la ventana de
// IVA del comprobante; la de CajaChequesRechazados, la elección de cheques rechazados ("REC"); una de
// banco elegida por su imputación en un recibo pregunta por cheques propios; una de cereal ("F...")
// pregunta por las cartas de porte. Con InstAsientosFabrica una cuenta de Tipo "E" o "Q" abre el
// reparto de sufijos de costos. Una ventana que no está registrada se salta con su pregunta.
#include "treasury/FrmMovCajas.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/ClsPlanCuentas.h"
#include "ledger/FrmSufijos.h"
#include "masters/clsCategorias.h"
#include "platform/Grilla.h"
#include "ledger/VentanasDeCaja.h"
#include "treasury/basGrillaCaja.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace {
constexpr int ColBusCodDetId = 3, ColBusCodDet = 4, ColBusParte = 7, ColBusDetalle = 11;

qint64 IdDeCuadroCaja(const QLineEdit* t) { return t->text().trimmed().toLongLong(); }
} // namespace

void FrmMovCajas::fgrData_KeyPress(int fila, int col, int& tecla) {
    if (fgrData_->Editable() == Grilla::NoEditable || fila < 1) return;
    const bool promotor = col == ColBusDetalle && Opcion(QStringLiteral("InstGrillaPromotor"));
    if (tecla >= 32 && (col <= 2 || col == ColBusCodDet || col == ColBusParte || promotor)) {
        const QString texto = QString(QChar(tecla));
        tecla = 0;
        if (!BuscarEnCelda(fila, col, texto)) return;
        fgrData_->setFocus();
    }
    ControlDeCostos();
}

bool FrmMovCajas::BuscarEnCelda(int fila, int col, const QString& texto) {
    QLineEdit* aux[] = {form_.TxtAux1, form_.TxtAux2, txtAux3_, txtAux4_};
    for (QLineEdit* t : aux) t->clear();
    if (col <= 2) {
        ClsPlanCuentas plan;
        if (col == 0) plan.FindImp(aux[0], aux[1], aux[2], aux[3], texto);
        else if (col == 1) plan.FindCod(aux[0], aux[1], aux[2], aux[3], texto);
        else plan.FindNom(aux[0], aux[1], aux[2], aux[3], texto);
        const qint64 cuenta = IdDeCuadroCaja(aux[0]);
        if (cuenta == 0) return true;
        if (!basGrillaCaja::CuentaPermitida(this, cuenta)) return false;
        CuentaEnRenglon(fila, cuenta);
        aux[0]->setText(QString::number(cuenta));   // TxtAux1 guarda el id de la última búsqueda
        SeguirCuenta(fila, col, cuenta);
        return true;
    }
    if (col == ColBusCodDet) {
        caja_->FindCodigosDetalle(aux[0], aux[1], aux[2], texto);
        const qint64 id = IdDeCuadroCaja(aux[0]);
        if (id == 0) return true;
        const QString nombre = aux[2]->text().trimmed();
        fgrData_->SetTextMatrix(fila, ColBusCodDet, aux[1]->text().trimmed());
        fgrData_->SetTextMatrix(fila, ColBusCodDetId, QString::number(id));
        caja_->SetCamposA(fila, QStringLiteral("CodDetalleId"), id);
        // En la cobranza el detalle queda como está.
        if (!cobranza_) {
            fgrData_->SetTextMatrix(fila, ColBusDetalle, nombre);
            caja_->SetCamposA(fila, QStringLiteral("Detalle"), nombre);
        }
        return true;
    }
    if (col == ColBusParte) {
        clsClientes partes;
        // La cobranza busca por número de cuenta, sin las partes dadas de baja.
        if (cobranza_) partes.FindCod(aux[0], aux[2], aux[1], texto, false, false);
        else partes.FindNom(aux[0], aux[1], aux[2], texto, chk_ && chk_->isChecked(), false);
        const qint64 id = IdDeCuadroCaja(aux[0]);
        if (id == 0) return true;
        fgrData_->SetTextMatrix(fila, ColBusParte, aux[1]->text().trimmed());
        caja_->SetCamposA(fila, QStringLiteral("Clienteid"), id);
        qint64 cuenta = 0;
        if (partes.GetByKey(id)) {
            const qint64 categoria = partes.Campos(QStringLiteral("CategoriaId")).toLongLong();
            clsCategorias categorias;
            if (categoria != 0 && categorias.GetByKey(categoria))
                cuenta = categorias.Campos(QStringLiteral("CuentaContableId")).toLongLong();
        }
        if (cuenta != 0) CuentaEnRenglon(fila, cuenta);
        aux[0]->setText(QString::number(id));
        return true;
    }
    // El promotor (InstGrillaPromotor): su nombre a la vista, su id en el detalle.
    clsClientes partes;
    partes.FindPromotor(aux[0], aux[1], aux[2], texto, false);
    const qint64 id = IdDeCuadroCaja(aux[0]);
    if (id == 0) return true;
    fgrData_->SetTextMatrix(fila, ColBusDetalle, aux[1]->text().trimmed());
    caja_->SetCamposA(fila, QStringLiteral("Detalle"), QString::number(id));
    return true;
}

void FrmMovCajas::SeguirCuenta(int fila, int col, qint64 cuenta) {
    ClsPlanCuentas plan;
    if (!plan.GetByKey(cuenta)) return;
    const QString trabajaCon = plan.Campos(QStringLiteral("TrabajaCon")).toString().trimmed().toUpper();
    const QString tipoCuenta = plan.Campos(QStringLiteral("Tipo")).toString().trimmed().toUpper();
    const qint64 rechazados = Sistema().Campos(QStringLiteral("CajaChequesRechazados")).toLongLong();
    const auto registrada = [](const QString& n) { return Registro::Ventanas().Existe(n); };

    if (trabajaCon == QLatin1String("IVA")) {
        AbrirIva(cuenta);
    } else if (rechazados != 0 && cuenta == rechazados) {
        if (QWidget* w = AbrirSeguimiento(QStringLiteral("FrmChequesBusqueda"))) {
            w->setProperty("Tag", QStringLiteral("REC"));
            ventanasCheques_[QStringLiteral("FrmChequesBusqueda")] = w;
            MostrarSeguimiento(w);
        }
    } else if (trabajaCon == QLatin1String("BCO")) {
        if (col == 0 && Tipo() == basMovCajas::Recibo && registrada(QStringLiteral("FrmChequesPropios")) &&
            Dialogos::Mensaje(QStringLiteral("Carga un cheque propio?"), Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi) {
            if (QWidget* w = AbrirSeguimiento(QStringLiteral("FrmChequesPropios"))) {
                w->setProperty("Tag", QString());
                ventanasCheques_[QStringLiteral("FrmChequesPropios")] = w;
                MostrarSeguimiento(w);
            }
        }
    } else if (trabajaCon.startsWith(QLatin1Char('F'))) {
        if (registrada(QStringLiteral("FrmFTransporteOrigen")) &&
            Dialogos::Mensaje(QStringLiteral("Aplica cartas de porte al comprobante?"), Dialogos::SiNo | Dialogos::Pregunta) ==
                Dialogos::RespSi) {
            QWidget* w = AbrirSeguimiento(QStringLiteral("FrmFTransporteOrigen"));
            if (auto* f = dynamic_cast<IFrmFTransporteOrigen*>(w)) {
                f->camioneroid(caja_->Campos(QStringLiteral("ClienteId")).toLongLong());
                f->cereal(plan.Campos(QStringLiteral("TrabajaCon")).toString().trimmed());
                if (col == 0) {
                    f->FechaPago(caja_->Campos(QStringLiteral("Fecha")).toDate());
                    f->SoloPendientes();
                    f->Factura(txt_[13]->text().trimmed() + QLatin1Char(' ') + txt_[3]->text().trimmed() + QLatin1Char('-') +
                               txt_[11]->text().trimmed());
                }
            }
            if (w) MostrarSeguimiento(w);
        }
    }
    fgrData_->setFocus();

    if (Opcion(QStringLiteral("InstAsientosFabrica")) && (tipoCuenta == QLatin1String("E") || tipoCuenta == QLatin1String("Q"))) {
        fgrData_->SetRow(fila);
        FrmSufijos sufijos(this, this);
        sufijos.intSeccion = tipoCuenta == QLatin1String("E") ? 1 : 2;
        sufijos.exec();
    }
}

IFrmIVA* FrmMovCajas::VentanaIva(bool& nueva) {
    nueva = false;
    if (!Registro::Ventanas().Existe(QStringLiteral("FrmIVA"))) return nullptr;
    if (auto* iva = dynamic_cast<IFrmIVA*>(frmIVA.data())) {
        if (Dialogos::Mensaje(QStringLiteral("Carga un nuevo registro de IVA?"), Dialogos::SiNo | Dialogos::Pregunta) != Dialogos::RespSi)
            return nullptr;
        iva->nuevo();
        return iva;
    }
    QWidget* w = AbrirSeguimiento(QStringLiteral("FrmIVA"));
    auto* iva = dynamic_cast<IFrmIVA*>(w);
    if (!iva) return nullptr;
    frmIVA = w;
    nueva = true;
    return iva;
}

void FrmMovCajas::AbrirIva(qint64 cuenta) {
    bool nueva = false;
    IFrmIVA* iva = VentanaIva(nueva);
    if (!iva) return;
    const Importe monto = nueva ? caja_->GetMontoColectiva() : Importe();
    const QString parte = form_.TxtBuscar[0]->text().trimmed();
    const QDate fechaComprobante = caja_->Campos(QStringLiteral("Fecha")).toDate();
    const QDate fechaCtaCte = dtp_->date();
    const int tipo = cmb_[0]->currentIndex() >= 0 ? cmb_[0]->currentData().toInt() : 0;
    if (!parte.isEmpty() && parte != QLatin1String("0")) {
        iva->CargarDatos(caja_->Campos(QStringLiteral("ClienteId")).toLongLong(), cuenta, monto, txt_[13]->text(), txt_[3]->text(),
                         txt_[11]->text(), txt_[10]->text(), tipo, fechaComprobante, fechaCtaCte, 0);
    } else {
        caja_->SetCampos(QStringLiteral("ClienteId"), 0);
        iva->CargarDatosGasto(form_.TxtBuscar[1]->text().trimmed(), cuenta, monto, txt_[13]->text(), txt_[3]->text(), txt_[11]->text(),
                              txt_[10]->text(), tipo, fechaCtaCte, fechaComprobante);
    }
    MostrarSeguimiento(frmIVA.data());
}

RenglonSufijos FrmMovCajas::RenglonParaSufijos() const {
    RenglonSufijos r;
    const int fila = std::max(1, fgrData_->Row());
    r.nroAsiento = caja_->Campos(QStringLiteral("AsientoId")).toString();
    r.cuentaContableId = fgrData_->RowData(fila).toLongLong();
    r.debe = fgrData_->TextMatrix(fila, basGrillaCaja::ColDebe);
    r.haber = fgrData_->TextMatrix(fila, basGrillaCaja::ColHaber);
    r.renglon = fila;
    return r;
}

void FrmMovCajas::AgregarFilaSufijos(const FilaSufijos& fila) {
    const int r = flexFabrica_->Rows();
    flexFabrica_->SetRows(r + 1);
    const QStringList celdas = fila.Columnas();
    for (int c = 0; c < celdas.size() && c + 2 < flexFabrica_->Cols(); ++c) flexFabrica_->SetTextMatrix(r, c + 2, celdas.at(c));
}
