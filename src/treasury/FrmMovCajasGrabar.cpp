// "&Grabar" de la ventana de caja. Tres tiempos:
//   1. los controles y todas las preguntas (límite de extracción, presupuesto y fechas de pago del
//      movimiento de fondos), sin transacción abierta; las respuestas quedan para el paso 2;
//   2. una sola transacción: el comprobante con su asiento (clsCajas::grabar), la cuenta corriente
//      (GrabarCtaCte, o GrabarCtaCteIVA con comprobante de IVA), las filas de IVA y los cheques de
//      las ventanas que los cargaron (escriben en la transacción abierta y lanzan su falla) y las
//      filas de CashFlow. Cualquier falla la deshace entera: el error, después "Es probable que el
//      comprobante no se haya grabado correctamente...", y la ventana sigue con el comprobante nuevo
//      como estaba (renglones, cheques e IVA, sin id ni números finales) para volver a grabarlo;
//   3. después del Commit: el controlador pasa a consultar, se sueltan las ventanas de cheques y de
//      IVA, se imprime o se manda por correo (una falla de la impresión se muestra sola: el
//      comprobante ya quedó) y los pasos de cierre.
#include "treasury/FrmMovCajas.h"
#include "clients/clsClientes.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/clsSistema.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include "ledger/VentanasDeCaja.h"
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QComboBox>
#include <vector>

namespace {

qint64 Entero(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

/// Un renglón del movimiento de fondos, ya confirmado por el usuario.
struct FilaCashFlow {
    QDate fecha;
    qint64 cuenta = 0;
    QString cliente, concepto;
    Importe debe, haber;
};

/// El importe de una celda de la grilla ("1,234.50"; vacía = 0).
Importe ImporteCelda(const QString& texto) {
    const QString t = QString(texto).remove(QLatin1Char(',')).trimmed();
    return t.isEmpty() ? Importe() : Importe::DesdeTexto(t);
}

} // namespace

clsCajas::ContextoGrabacion FrmMovCajas::ContextoDeGrabacion() const {
    clsCajas::ContextoGrabacion c;
    c.seccion = SeccionDevengamiento();
    if (costos_)
        for (int f = 1; f < fgrCostos_->Rows(); ++f) {
            const QString unidad = fgrCostos_->TextMatrix(f, 0).trimmed();
            if (!unidad.isEmpty()) c.costos.insert(f, {unidad, fgrCostos_->TextMatrix(f, 1).trimmed()});
        }
    return c;
}

QDateTime FrmMovCajas::FechaCtaCte() const {
    return dtp_->date() == clsABM::FechaNula ? QDateTime() : QDateTime(dtp_->date(), QTime(0, 0));
}

bool FrmMovCajas::ComprobanteCompleto() {
    const int tipo = Tipo();
    // La parte la piden las órdenes de pago, los recibos y toda cobranza; un comprobante con comprobante
    // de IVA la lleva en él (la parte, o el nombre y el CUIT de un gasto).
    const bool conParte = (cobranza_ || tipo == basMovCajas::OrdenDePago || tipo == basMovCajas::Recibo) && !frmIVA;
    QString falta;
    if (!tipoElegido_) falta = QStringLiteral("No se graba un comprobante sin tipo: elija el tipo de comprobante.");
    else falta = caja_->FaltaParaGrabar(conParte);
    if (falta.isEmpty()) return true;
    Dialogos::Mensaje(falta, Dialogos::Exclamacion);
    return false;
}

void FrmMovCajas::Grabar() {
    // ---- 1. controles y preguntas, sin transacción
    if (!ComprobanteCompleto()) return;
    IvaDeCaja* iva = frmIVA ? dynamic_cast<IvaDeCaja*>(frmIVA.data()) : nullptr;
    if (frmIVA && !iva)
        throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("La ventana de IVA del comprobante no se puede grabar."));
    const int tipo = Tipo();
    const QVariant notaOriginal = caja_->Campos(QStringLiteral("Nota"));
    if (Opcion(QStringLiteral("InstNotaConTipoIva")) && tipo > 2 && iva)
        caja_->SetCampos(QStringLiteral("Nota"), notaOriginal.toString() + cmb_[0]->currentText().trimmed());
    caja_->NoFechaIva = !iva || iva->PeriodoDDJJ() > clsContabilidad::FechaParametro(QStringLiteral("FechaIVA"));
    auto reponerNota = [&] { caja_->SetCampos(QStringLiteral("Nota"), notaOriginal); };

    if (!caja_->ValidarCuentasContables()) {
        reponerNota();
        Dialogos::Mensaje(QStringLiteral("Error en las imputaciones contables"), Dialogos::Informacion);
        return;
    }
    const QVariant cotizacionComprobante = caja_->Campos(QStringLiteral("Cotizacion"));
    if (Opcion(QStringLiteral("InstCotizacionObligatoria")) &&
        (cotizacionComprobante.isNull() || Importe::Desde(cotizacionComprobante).EsCero())) {
        reponerNota();
        Dialogos::Mensaje(QStringLiteral("Debe ingresar una cotizacion"), Dialogos::Informacion);
        return;
    }
    if (!caja_->ControlarExtraccion()) {
        reponerNota();
        return;
    }

    // La cotización de la cuenta corriente: la de la empresa, o la del comprobante.
    Importe cotizacion = Importe::Desde(Sistema().Campos(QStringLiteral("Cotizacion")));
    if (Opcion(QStringLiteral("InstCotizacionPorComprobante"))) {
        if (cotizacionComprobante.isNull()) caja_->SetCampos(QStringLiteral("Cotizacion"), Sistema().Campos(QStringLiteral("Cotizacion")));
        cotizacion = Importe::Desde(caja_->Campos(QStringLiteral("Cotizacion")));
    }

    // El movimiento de fondos: las preguntas ahora, las filas dentro de la transacción.
    std::vector<FilaCashFlow> cashFlow;
    if (Opcion(QStringLiteral("InstCashFlowMinutas")) && (tipo == basMovCajas::Minuta || tipo == basMovCajas::MinutaMesAnterior) &&
        Dialogos::Mensaje(QStringLiteral("Incluye los datos ingresados en el presupuesto?"), Dialogos::SiNo + Dialogos::Pregunta) ==
            Dialogos::RespSi) {
        for (int f = 1; f < fgrData_->Rows(); ++f) {
            const QString codigo = fgrData_->TextMatrix(f, 1).trimmed();
            if (codigo.isEmpty()) break;
            if (codigo.left(2) <= QLatin1String("02")) continue;
            FilaCashFlow fila;
            fila.cliente = form_.TxtBuscar[1]->text().trimmed();
            fila.concepto = form_.TxtData[3]->text().trimmed();
            fila.fecha = form_.DTPData[1]->date();
            fila.cuenta = Entero(fgrData_->RowData(f));
            fila.debe = ImporteCelda(fgrData_->TextMatrix(f, 5));
            fila.haber = ImporteCelda(fgrData_->TextMatrix(f, 6));
            txtCash_[2]->setText(fila.cliente);
            dtpCash_->setDate(fila.fecha);
            txtCash_[3]->setText(fila.concepto);
            txtCash_[0]->setText(codigo);
            txtCash_[1]->setText(fgrData_->TextMatrix(f, 2));
            txtCash_[0]->setProperty("Tag", fila.cuenta);
            txtCash_[1]->setProperty("Tag", fila.cuenta);
            txtCash_[4]->setText(fila.debe.EsCero() ? QStringLiteral("0") : fgrData_->TextMatrix(f, 5));
            txtCash_[5]->setText(fila.haber.EsCero() ? QStringLiteral("0") : fgrData_->TextMatrix(f, 6));
            fraCash_->show();
            if (Dialogos::Mensaje(QStringLiteral("La fecha de pago es correcta?"), Dialogos::SiNo + Dialogos::Pregunta) != Dialogos::RespSi) {
                const Dialogos::ResultadoEntrada r = Dialogos::Entrada(QStringLiteral("Ingrese la fecha de pago"));
                bool ok = false;
                const QDate d = r.aceptado ? Formato::LeerFecha(r.texto.trimmed(), &ok) : QDate();
                if (ok && d.isValid()) fila.fecha = d;
            }
            fraCash_->hide();
            cashFlow.push_back(fila);
        }
    }

    // ---- 2. todo en una transacción
    caja_->contextoGrabacion = ContextoDeGrabacion();
    QDateTime fechaCtaCte = FechaCtaCte();
    GrabarEnTransaccion(
        [&] {
            if (!caja_->grabar()) return false;
            const qint64 movCajaId = Entero(caja_->Campos(QStringLiteral("MovCajaId")));
            const qint64 asientoId = Entero(caja_->Campos(QStringLiteral("AsientoId")));
            const QDateTime fecha = caja_->Campos(QStringLiteral("Fecha")).toDateTime();

            if (!iva) {
                caja_->GrabarCtaCte(rsCheques, rsChequesProp, rsChequesCartera, cotizacion, fechaCtaCte);
            } else {
                if (!Importe::Desde(caja_->Campos(QStringLiteral("Debe"))).EsCero()) {
                    const Importe gravado = Opcion(QStringLiteral("InstCotizacionPorComprobante"))
                                                ? Importe::Desde(iva->Campos(QStringLiteral("Gravado")))
                                                : iva->GetMontoGravado();
                    if (Opcion(QStringLiteral("InstFechaIvaEnCtaCte"))) fechaCtaCte = iva->Campos(QStringLiteral("fecha")).toDateTime();
                    caja_->GrabarCtaCteIVA(gravado, Importe::Desde(iva->Campos(QStringLiteral("IVAInscPje"))),
                                           int(Entero(iva->Campos(QStringLiteral("TipoComprobanteId")))),
                                           iva->Campos(QStringLiteral("Letra")).toString(), Entero(iva->Campos(QStringLiteral("Prefijo"))),
                                           Entero(iva->Campos(QStringLiteral("Nro"))), cotizacion, fechaCtaCte);
                }
                iva->grabar(movCajaId, asientoId, fecha);
            }
            GrabarCheques(true);
            // La compra de la orden de pago, con el comprobante.
            if (QWidget* w = frmCompras.data()) {
                auto* compras = dynamic_cast<ComprasDeCaja*>(w);
                if (!compras) throw ErrorErp(Err::ObjetoNoEstablecido, QStringLiteral("La ventana de compras no se puede grabar."));
                compras->grabar(movCajaId);
            }
            for (const FilaCashFlow& f : cashFlow)
                basConexiones::Ejecutar(
                    QStringLiteral("INSERT INTO CashFlow (Fecha, CuentaContableId, Cliente, Concepto, Debe, Haber, Estado, "
                                   "MovCajaId) VALUES (?, ?, ?, ?, ?, ?, 0, ?)"),
                    {QDateTime(f.fecha, QTime(0, 0)), f.cuenta, f.cliente.left(100), f.concepto.left(255), QVariant::fromValue(f.debe),
                     QVariant::fromValue(f.haber), movCajaId});
            return true;
        },
        [&] { Imprimir(tipo); }, reponerNota);
}

void FrmMovCajas::GrabarCheques(bool conPropios) {
    const qint64 movCajaId = Entero(caja_->Campos(QStringLiteral("MovCajaId")));
    const qint64 clienteId = Entero(caja_->Campos(QStringLiteral("ClienteId")));
    const QDateTime fecha = caja_->Campos(QStringLiteral("Fecha")).toDateTime();
    auto ventana = [this](const char* nombre) {
        auto* v = dynamic_cast<ChequesDeCaja*>(VentanaCheques(QLatin1String(nombre)));
        if (!v)
            throw ErrorErp(Err::ObjetoNoEstablecido,
                           QStringLiteral("La ventana de cheques %1 se cerró: cargue los cheques de nuevo.").arg(QLatin1String(nombre)));
        return v;
    };
    auto conFilas = [](const Recordset& rs) { return !rs.IsNothing() && rs.RecordCount() > 0; };
    if (conFilas(rsCheques)) ventana("FrmCheques")->grabar(movCajaId, clienteId, fecha);
    if (conPropios && conFilas(rsChequesProp)) ventana("FrmChequesPropios")->grabar(movCajaId, clienteId, fecha);
    if (conFilas(rsChequesCartera)) ventana("FrmChequesBusqueda")->ActualizarCartera(movCajaId, clienteId);
    if (conFilas(rsChequesDevueltos)) ventana("FrmChequesBusqueda")->ActualizarCartera(movCajaId, clienteId);
}

void FrmMovCajas::GrabarEnTransaccion(const std::function<bool()>& pasos, const std::function<void()>& despues,
                                      const std::function<void()>& alFallar) {
    const QString origen = nombre_ + QStringLiteral(".CmdABM_Click");
    const clsCajas::Memoria memoria = caja_->GuardarMemoria();
    try {
        basConexiones::Transaccion t;
        if (!pasos()) {
            if (alFallar) alFallar();
            return;
        }
        t.Commit();
    } catch (...) {
        caja_->ReponerMemoria(memoria);
        if (alFallar) alFallar();
        basError::ManejarError(origen, __LINE__);
        Dialogos::Mensaje(QStringLiteral("Es probable que el comprobante no se haya grabado correctamente. Por favor controlelo."),
                          Dialogos::Critico);
        return;
    }

    // ---- 3. después del Commit
    abm_->ReponerBoton();
    if (QWidget* v = frmIVA.data()) {
        frmIVA = nullptr;
        v->close();
    }
    // La compra ya grabada no se descarta: se muestra después del comprobante y se cierra.
    QPointer<QWidget> compras = frmCompras;
    frmCompras = nullptr;
    DescargarVentanas();
    OlvidarEntregas();
    try {
        if (despues) despues();
        if (auto* c = dynamic_cast<ComprasDeCaja*>(compras.data())) c->Imprimir();
    } catch (...) {
        basError::ManejarError(origen, __LINE__);
    }
    if (compras) compras->close();
    PasosDeCierre();
    Rellenar();
    PintarNumeros(ColorAlMostrar(), false);
    // El saldo de la parte a la vista ya cuenta el comprobante grabado.
    if (!lblSaldo_->text().isEmpty()) MostrarSaldo();
}

void FrmMovCajas::Imprimir(int tipo) {
    if (Opcion(QStringLiteral("InstSinImpresionAlGrabar"))) {
        const qint64 clienteId = Entero(caja_->Campos(QStringLiteral("ClienteId")));
        if (!Opcion(QStringLiteral("InstMailOrdenPago")) || tipo != basMovCajas::OrdenDePago || clienteId == 0) return;
        clsClientes clientes;
        if (!clientes.GetByKey(clienteId)) return;
        if (clientes.Campos(QStringLiteral("Email")).toString().trimmed().isEmpty() ||
            Entero(clientes.Campos(QStringLiteral("EnviaMail"))) == 0 || Entero(clientes.Campos(QStringLiteral("CategoriaId"))) != 2)
            return;
        caja_->GetComprobante(0, false, true, false);
        return;
    }
    if (devengamiento_) return;
    if (tipo == basMovCajas::Minuta && Opcion(QStringLiteral("InstSinImpresionMinuta"))) return;
    caja_->GetComprobante(0, false, false, false);
}
