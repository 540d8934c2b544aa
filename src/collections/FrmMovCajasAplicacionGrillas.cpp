// La grilla de pendientes de la ventana de cobranzas (fgrCtaCte(0)) y la de deudas (fgrDeuda(0)).
//
// Fila r de la grilla de pendientes = renglón r del comprobante. Columnas: 0 servicio (lista de los
// tipos de comprobante de servicios), 1 tipo (oculta), 2 número (o el código de barras leído), 3
// importe, 4 segundo vencimiento (oculta), 5 fecha de pago ("99/99/9999"), 6 parte, 7 CtaCteId
// (oculta). Un ítem cobrado lleva la marca (fondo rojo y negrita en las ocho columnas) y su renglón
// del comprobante: la cuenta de su servicio al Haber por el importe entero, con la parte del ítem.
// La fecha de pago escrita se lee entera al dejar la celda (CeldasFecha::Validar).
// Los rechazos (servicio que no está, comprobante repetido, inexistente o ya cancelado) dicen su
// mensaje y dejan la fila vacía y blanca. Todo valor llega ligado a la base; un número que no es de
// cifras es un comprobante inexistente.
#include "collections/FrmMovCajasAplicacion.h"
#include "accounts/clsCtaCte.h"
#include "clients/clsClientes.h"
#include "collections/basCobranzas.h"
#include "core/base/CeldasFecha.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/clsContabilidad.h"
#include "platform/Grilla.h"
#include <QLineEdit>

namespace {
constexpr int ColServicio = 0, ColTipo = 1, ColNumero = 2, ColImporte = 3, ColPago = 5, ColParte = 6, ColCtaCteId = 7;
constexpr int TeclaF7 = 118;
const QColor MarcaCobrada(255, 0, 0);

const QString NoExiste = QStringLiteral("Comptobante inexistente");
const QString SinServicio = QStringLiteral("Debe seleccionar el servicio a cancelar");

QString FechaTextoCobranza(const QVariant& v) {
    const QDate d = clsContabilidad::FechaDe(v);
    return d.isValid() ? Formato::Fecha(d) : QString();
}
} // namespace

bool FrmMovCajasAplicacion::ServicioPorNombre(const QString& nombre, int& tipo, qint64& cuenta) const {
    const QString buscado = nombre.trimmed();
    if (buscado.isEmpty() || servicios_.IsNothing()) return false;
    Recordset s = servicios_;
    for (s.MoveFirst(); !s.Eof(); s.MoveNext())
        if (Formato::Texto(s.Valor(0)).trimmed() == buscado) {
            tipo = s.Valor(1).toInt();
            cuenta = s.Valor(2).isNull() ? 0 : s.Valor(2).toLongLong();
            return true;
        }
    return false;
}

QString FrmMovCajasAplicacion::NombreServicio(int tipo, qint64* cuenta) const {
    if (servicios_.IsNothing()) return QString();
    Recordset s = servicios_;
    for (s.MoveFirst(); !s.Eof(); s.MoveNext())
        if (s.Valor(1).toInt() == tipo) {
            if (cuenta) *cuenta = s.Valor(2).isNull() ? 0 : s.Valor(2).toLongLong();
            return Formato::Texto(s.Valor(0)).trimmed();
        }
    return QString();
}

bool FrmMovCajasAplicacion::Marcada(int fila) const {
    return fila >= 1 && fila < fgrCtaCte_->Rows() && fgrCtaCte_->CellBackColor(fila, ColServicio) == MarcaCobrada;
}

std::vector<clsCajas::ItemCobranza> FrmMovCajasAplicacion::ItemsMarcados() const {
    std::vector<clsCajas::ItemCobranza> items;
    for (int f = 1; f < fgrCtaCte_->Rows(); ++f) {
        if (!Marcada(f)) continue;
        const qint64 id = fgrCtaCte_->TextMatrix(f, ColCtaCteId).trimmed().toLongLong();
        if (id != 0) items.push_back({id, fgrCtaCte_->TextMatrix(f, ColPago).trimmed()});
    }
    return items;
}

void FrmMovCajasAplicacion::VaciarFila(int fila) {
    const bool antes = enCtaCte_;
    enCtaCte_ = true;
    for (int c = 0; c <= ColCtaCteId; ++c) fgrCtaCte_->SetTextMatrix(fila, c, QString());
    fgrCtaCte_->SetRangoBackColor(fila, 0, fila, ColCtaCteId, Qt::white);
    fgrCtaCte_->SetRangoFontBold(fila, 0, fila, ColCtaCteId, false);
    enCtaCte_ = antes;
}

void FrmMovCajasAplicacion::Marcar(int fila) {
    fgrCtaCte_->SetRangoBackColor(fila, 0, fila, ColCtaCteId, MarcaCobrada);
    fgrCtaCte_->SetRangoFontBold(fila, 0, fila, ColCtaCteId, true);
}

void FrmMovCajasAplicacion::RenglonDeCobranza(int fila, qint64 cuenta, const Importe& importe, const QString& parte,
                                              qint64 clienteId) {
    if (fila >= fgrData_->Rows()) fgrData_->SetRows(fila + 1);
    if (fgrData_->RowHeight(fila) == 0) fgrData_->SetRowHeight(fila, fgrData_->RowHeight(0));
    CuentaEnRenglon(fila, cuenta);
    EscribirImporte(fila, basGrillaCaja::ColHaber, importe);
    caja_->SetCamposA(fila, QStringLiteral("Haber"), QVariant::fromValue(importe));
    fgrData_->SetTextMatrix(fila, 7, parte);
    caja_->SetCamposA(fila, QStringLiteral("Clienteid"), clienteId);
    CalcularTotales();
}

void FrmMovCajasAplicacion::fgrCtaCte_AfterEdit(int fila, int col) {
    if (enCtaCte_ || !caja_ || fila < 1 || fgrData_->Editable() == Grilla::NoEditable) return;
    Grilla& g = *fgrCtaCte_;
    if (col == ColServicio) {
        int tipo = 0;
        qint64 cuenta = 0;
        if (ServicioPorNombre(g.TextMatrix(fila, ColServicio), tipo, cuenta)) g.SetTextMatrix(fila, ColTipo, QString::number(tipo));
    } else if (col == ColPago) {
        if (!Opcion(QStringLiteral("InstFechaCancelacionHoy"))) return;
        bool ok = false;
        const QDate d = Formato::LeerFecha(g.TextMatrix(fila, ColPago).trimmed(), &ok);
        const QDate hoy = Entorno::Ahora().date();
        if (ok && d < hoy) g.SetTextMatrix(fila, ColPago, Formato::Fecha(hoy));
    } else if (col == ColNumero) {
        enCtaCte_ = true;
        try {
            TomarNumero(fila);
        } catch (...) {
            enCtaCte_ = false;
            throw;
        }
        enCtaCte_ = false;
    }
}

void FrmMovCajasAplicacion::fgrCtaCte_ValidateEdit(int fila, int col, bool& cancelar) {
    if (col != ColPago || fila < 1) return;
    // La fecha de pago escrita se lee entera, como toda celda de fechas: una que no existe
    // ("31/02/2026") ya no queda en la celda hasta que la grabación la rechaza.
    CeldasFecha::Validar(*fgrCtaCte_, fila, col, cancelar);
}

void FrmMovCajasAplicacion::TomarNumero(int fila) {
    Grilla& g = *fgrCtaCte_;
    // 1. El código leído o el número con el servicio elegido.
    const basCobranzas::Codigo codigo =
        basCobranzas::LeerCodigo(g.TextMatrix(fila, ColNumero), Opcion(QStringLiteral("InstCodigoCobranzaCorto")));
    int tipo = 0;
    qint64 cuenta = 0;
    if (codigo.escaneado) {
        if (!basCobranzas::NumeroValido(codigo.tipo) || !basCobranzas::NumeroValido(codigo.numero)) {
            Dialogos::Mensaje(NoExiste, Dialogos::Aceptar);
            VaciarFila(fila);
            return;
        }
        tipo = codigo.tipo.toInt();
        const QString servicio = NombreServicio(tipo, &cuenta);
        // Un código de un tipo que no es de un servicio no tiene cuenta que acreditar.
        if (servicio.isEmpty()) {
            Dialogos::Mensaje(SinServicio, Dialogos::Aceptar);
            VaciarFila(fila);
            return;
        }
        g.SetTextMatrix(fila, ColTipo, QString::number(tipo));
        g.SetTextMatrix(fila, ColServicio, servicio);
        g.SetTextMatrix(fila, ColNumero, codigo.numero);
    } else {
        if (!ServicioPorNombre(g.TextMatrix(fila, ColServicio), tipo, cuenta)) {
            Dialogos::Mensaje(SinServicio, Dialogos::Aceptar);
            VaciarFila(fila);
            return;
        }
        g.SetTextMatrix(fila, ColTipo, QString::number(tipo));
    }
    const QString numero = g.TextMatrix(fila, ColNumero).trimmed();
    if (numero.isEmpty()) return;
    if (!basCobranzas::NumeroValido(numero)) {
        Dialogos::Mensaje(NoExiste, Dialogos::Aceptar);
        VaciarFila(fila);
        return;
    }
    const qint64 nro = numero.toLongLong();
    // 2. El mismo comprobante en otra fila de esta cobranza.
    for (int f = 1; f < g.Rows(); ++f) {
        if (f == fila || g.TextMatrix(f, ColTipo).trimmed().toInt() != tipo) continue;
        const QString otro = g.TextMatrix(f, ColNumero).trimmed();
        if (!otro.isEmpty() && basCobranzas::NumeroValido(otro) && otro.toLongLong() == nro) {
            Dialogos::Mensaje(QStringLiteral("Comprobante ya seleccionado en esta operación"), Dialogos::Informacion);
            VaciarFila(fila);
            return;
        }
    }
    // 3. El ítem, de cualquier parte; si el número lo comparten varios, la fecha dice cuál.
    clsCtaCte cuentas;
    Recordset r = cuentas.getRegistroCtaCte(tipo, nro, QString(), 0, 0, 0, 0, 0);
    if (r.RecordCount() == 0) {
        Dialogos::Mensaje(NoExiste, Dialogos::Aceptar);
        VaciarFila(fila);
        return;
    }
    bool elegido = r.RecordCount() == 1;
    r.MoveFirst();
    if (!elegido) {
        for (; !r.Eof(); r.MoveNext())
            if (Dialogos::Mensaje(QStringLiteral("La fecha de la factura es ") + FechaTextoCobranza(r.Valor(QStringLiteral("FECHA"))) +
                                      QLatin1Char('?'),
                                  Dialogos::SiNo | Dialogos::Pregunta) == Dialogos::RespSi) {
                elegido = true;
                break;
            }
    }
    // Ninguno confirmado: no se cobra nada y la fila queda vacía.
    if (!elegido) {
        VaciarFila(fila);
        return;
    }
    // 4. Ya cancelado.
    if (EnteroDe(r.Valor(QStringLiteral("Cancelado"))) != 0) {
        Dialogos::Mensaje(QStringLiteral("Comprobante ya Cancelado"), Dialogos::Aceptar);
        VaciarFila(fila);
        return;
    }
    // 5. La fila con el ítem y su parte.
    const Importe importe = Importe::Desde(r.Valor(QStringLiteral("IMPORTE")));
    const qint64 parte = EnteroDe(r.Valor(QStringLiteral("Clienteid")));
    const qint64 ctaCteId = EnteroDe(r.Valor(QStringLiteral("CtacteId")));
    const QDate fechaItem = clsContabilidad::FechaDe(r.Valor(QStringLiteral("FECHA")));
    clsClientes clientes;
    const QString nombre = clientes.GetByKey(parte) ? Formato::Texto(clientes.Campos(QStringLiteral("Nombre"))).trimmed() : QString();
    g.SetTextMatrix(fila, ColImporte, Formato::Numero(importe));
    if (g.TextMatrix(fila, ColPago).trimmed().isEmpty())
        g.SetTextMatrix(fila, ColPago, FechaTextoCobranza(caja_->Campos(QStringLiteral("Fecha"))));
    g.SetTextMatrix(fila, ColParte, nombre);
    g.SetTextMatrix(fila, ColCtaCteId, QString::number(ctaCteId));
    // 6. Lo que la parte adeuda de antes.
    if (Opcion(QStringLiteral("InstGrillaDeuda"))) DeudaAnterior(parte, fechaItem);
    // 7. El renglón de la cobranza y 8. la marca.
    RenglonDeCobranza(fila, cuenta, importe, nombre, parte);
    Marcar(fila);
    if (fila + 1 < g.Rows()) g.SetRow(fila + 1);
}

qint64 FrmMovCajasAplicacion::EnteroDe(const QVariant& v) {
    return v.isNull() ? 0 : Importe::Desde(v).Redondear(0).Diezmilesimos() / Importe::Escala;
}

void FrmMovCajasAplicacion::DeudaAnterior(qint64 clienteId, const QDate& fecha) {
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT DISTINCT SV_Servicios.Nombre, CtaCte.Fecha, CtaCte.Nro, CtaCte.Importe "
                       "FROM SV_Servicios INNER JOIN TiposComprobantes ON SV_Servicios.ServicioId = TiposComprobantes.ServicioId "
                       "INNER JOIN CtaCte ON TiposComprobantes.TipoComprobanteId = CtaCte.TipoComprobanteId "
                       "WHERE COALESCE(CtaCte.Cancelado, 0) = 0 AND CtaCte.Fecha < ? AND CtaCte.ClienteId = ? "
                       "ORDER BY CtaCte.Fecha, CtaCte.Nro"),
        {QDateTime(fecha, QTime(0, 0)), clienteId});
    if (r.RecordCount() == 0) {
        VaciarDeuda();
        return;
    }
    basFunciones::Sn_CargarGrilla(*fgrDeuda_, r);
    fgrDeuda_->SetColWidth(0, 2500);
    fgrDeuda_->SetColWidth(1, 1500);
    fgrDeuda_->SetColWidth(3, 2000);
    Dialogos::Mensaje(QStringLiteral("El cliente adeuda comprobantes anteriores"), Dialogos::Informacion);
}

void FrmMovCajasAplicacion::fgrCtaCte_KeyDown(int tecla) {
    if (tecla != TeclaF7 || !caja_ || fgrData_->Editable() == Grilla::NoEditable) return;
    Grilla& g = *fgrCtaCte_;
    const int fila = g.Row();
    if (fila < 1) return;
    int tipo = 0;
    qint64 cuenta = 0;
    if (!ServicioPorNombre(g.TextMatrix(fila, ColServicio), tipo, cuenta)) {
        Dialogos::Mensaje(SinServicio, Dialogos::Aceptar);
        return;
    }
    const qint64 parte = form_.TxtBuscar[0]->property("Tag").toString().trimmed().toLongLong();
    const QString numero = g.TextMatrix(fila, ColNumero).trimmed();
    const qint64 ctaCteId = g.TextMatrix(fila, ColCtaCteId).trimmed().toLongLong();
    Recordset r;
    if (ctaCteId != 0 || basCobranzas::NumeroValido(numero)) {
        clsCtaCte cuentas;
        r = cuentas.getRegistroCtaCte(g.TextMatrix(fila, ColTipo).trimmed().toInt(), numero.toLongLong(), QString(), 0, parte, 0, 0,
                                      ctaCteId);
    }
    if (r.IsNothing() || r.RecordCount() == 0) {
        Dialogos::Mensaje(NoExiste, Dialogos::Aceptar);
        VaciarFila(fila);
        return;
    }
    r.MoveFirst();
    // Un ítem que otra cobranza ya canceló no se cobra dos veces.
    if (EnteroDe(r.Valor(QStringLiteral("Cancelado"))) != 0) {
        Dialogos::Mensaje(QStringLiteral("Comprobante ya Cancelado"), Dialogos::Aceptar);
        VaciarFila(fila);
        return;
    }
    const Importe importe = Importe::Desde(r.Valor(QStringLiteral("IMPORTE")));
    const qint64 voucherParte = EnteroDe(caja_->Campos(QStringLiteral("ClienteId")));
    enCtaCte_ = true;
    RenglonDeCobranza(fila, cuenta, importe, QString(), voucherParte);
    Marcar(fila);
    g.SetTextMatrix(fila, ColParte, form_.TxtBuscar[1]->text().trimmed());
    g.SetTextMatrix(fila, ColCtaCteId, QString::number(EnteroDe(r.Valor(QStringLiteral("CtacteId")))));
    enCtaCte_ = false;
    // Los renglones cobrados quedan juntos arriba: los de más arriba sin ítem marcado se ocultan.
    for (int f = fila - 1; f >= 1; --f)
        if (!Marcada(f)) fgrData_->SetRowHeight(f, 0);
}

void FrmMovCajasAplicacion::fgrCtaCte_EnterCell() {
    if (enCtaCte_) return;
    Grilla& g = *fgrCtaCte_;
    const int fila = g.Row(), col = g.Col();
    if (fila <= 1 || (col != ColServicio && col != ColNumero) || !g.TextMatrix(fila, ColServicio).isEmpty()) return;
    enCtaCte_ = true;
    g.SetTextMatrix(fila, ColServicio, g.TextMatrix(fila - 1, ColServicio));
    g.SetTextMatrix(fila, ColPago, g.TextMatrix(fila - 1, ColPago));
    enCtaCte_ = false;
    fgrCtaCte_AfterEdit(fila, ColServicio);
}
