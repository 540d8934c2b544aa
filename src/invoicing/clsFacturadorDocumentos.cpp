// Los documentos que no viven en los comprobantes: la orden de trabajo (con el aviso al cliente por
// mensaje), el presupuesto de un evento y sus invitados, el pedido, la cotización y el contrato de
// exportación. Cada uno lee una consulta, da sus campos y muestra su diseño; las fallas suben a quien
// llama. También: la provisión interna y la orden de trabajo por nombre para quienes las llaman, y
// las palabras de la caja de comandos de los que no tienen pantalla.
#include "invoicing/clsFacturador.h"
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/base/basWeb.h"
#include "core/datos/basConexiones.h"
#include "core/principal/Palabras.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/basConsultasDocumentos.h"
#include "invoicing/basEnviosComprobantes.h"
#include "invoicing/basImpresionComprobantes.h"
#include "reports/clsReportServer.h"

using namespace basImpresionComprobantes;

namespace {

// Returns true when there is nothing to print, having already told the user, so callers only have
// to return. With rows it shows nothing and returns false.
bool SinFilas(const Recordset& rs, const QString& mensaje) {
    if (rs.RecordCount() > 0) return false;
    Dialogos::Mensaje(mensaje, Dialogos::Informacion, QStringLiteral("Advertencia"));
    return true;
}
const QString SinDatos = QStringLiteral("No se encuentran datos");
const QString SinDatosVerifique = QStringLiteral("No se encuentran datos. Verifique datos ingresados");

// Reads a column of the current row, so the recordset must be positioned first. Null becomes an
// empty string and outer blanks are removed, which lets callers test the result by its length.
QString Texto(const Recordset& rs, const char* columna) {
    const QVariant v = rs.Valor(QLatin1String(columna));
    return v.isNull() ? QString() : Formato::Texto(v).trimmed();
}

// Sin filas, el aviso; si no, la vista previa del diseño (con el correo de la parte si se nombra su columna).
void Mostrar(Recordset rs, const QString& sinDatos, int diseno, const char* columnaEmail = nullptr) {
    if (SinFilas(rs, sinDatos)) return;
    // The cursor has to be on the first row before Texto reads the e-mail column further down.
    // Without a column name the report receives an empty address.
    rs.MoveFirst();
    clsReportServer srv;
    srv.ShowReportRS(diseno, rs, true, 1, false, columnaEmail ? Texto(rs, columnaEmail) : QString());
}

} // namespace

// Prints the work order first and only then, if mensaje is true, offers to notify the customer.
// Declining the message, or having no usable mobile number, therefore never affects the printout.
void clsFacturador::Imprimir_OT(qint32 ordentrabajoid, bool mensaje) {
    try {
        Recordset rs = basConsultasDocumentos::OrdenTrabajo(ordentrabajoid, true).Leer();
        if (SinFilas(rs, SinDatos)) return;
        rs.MoveFirst();
        clsReportServer srv;
        const int prioridad = rs.Valor(QStringLiteral("Prioridad")).toInt();
        // The label is added to the same srv that shows the report, and before it is shown.
        // Priority 1 reads Media and 2 reads Baja; everything else reads Alta, including 0 and
        // null, since toInt() turns null into 0.
        srv.AgregarDatosReporte(QStringLiteral("lblprioridad"), QStringLiteral("Prioridad: ") + (prioridad == 1   ? QStringLiteral("Media")
                                                                                               : prioridad == 2 ? QStringLiteral("Baja")
                                                                                                                : QStringLiteral("Alta")));
        // Only the first row is examined: a null or zero articulofacid there means the order has
        // no item lines and selects design 586, otherwise 576.
        const bool sinRenglones = rs.Valor(QStringLiteral("articulofacid")).toLongLong() == 0;
        // The customer texts are taken while the cursor is still on the first row. ShowReportRS
        // receives the same recordset, so reading them now avoids depending on the position it
        // leaves.
        const QString movil = Texto(rs, "movil");
        const QString cliente = Texto(rs, "nomclie"), artefacto = Texto(rs, "nomarte"), estado = Texto(rs, "nomesta");
        const QString codigo = Texto(rs, "CODIGO");
        srv.ShowReportRS(sinRenglones ? 586 : 576, rs, true, 1);
        // The mobile number must have exactly ten characters after trimming. Spaces and hyphens
        // count too, so a number written with separators does not qualify and the question is not
        // asked.
        if (!mensaje || movil.size() != 10) return;
        // Any answer other than yes ends here, with the order already printed.
        if (Dialogos::Mensaje(QStringLiteral("Desea enviar la orden por mensaje...?"), Dialogos::Pregunta + Dialogos::SiNo) != Dialogos::RespSi) return;
        const QString blancos(42, QLatin1Char(' '));
        // Asterisks and underscores belong to the message text and go in pairs around the values
        // and the closing sentence, so a change must keep both marks of a pair. The company name
        // is read only if HaySistema() confirms there is a system object; otherwise it stays
        // empty.
        const QString texto = QStringLiteral("Estimado cliente *") + cliente + QStringLiteral("*, le informamos que su *") + artefacto +
                              QStringLiteral("* se encuentra en estado *") + estado + QStringLiteral("*. Orden Nº  ") + codigo + blancos +
                              QStringLiteral(" Atte: ") + (HaySistema() ? Sistema().EmpresaFantasia : QString()) + blancos +
                              QStringLiteral(" _Este mensaje es generado automáticamente desde ") + basEnviosComprobantes::Valor("WebProveedor") +
                              QStringLiteral("_");
        const QString enlace = basEnviosComprobantes::EnlaceMensaje(movil, texto);
        // An empty link is treated as missing configuration and reported with a notice, not as an
        // error for the caller.
        if (enlace.isEmpty()) {
            Dialogos::Mensaje(QStringLiteral("Falta la dirección del servicio de mensajes en la configuración de la instalación"), Dialogos::Critico);
            return;
        }
        basWeb::AbrirEnlace(enlace);
    }
    // The macro supplies the handler that the try block above requires, so it must directly follow
    // the closing brace. The text names the method by hand and has to be changed along with it.
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_OT"))
}

void clsFacturador::Imprimir_Eventos(qint32 EventoId) {
    try {
        // This query comes as SQL text plus its values rather than as something with Leer(), so it
        // is run through GetRs here.
        const basLibros::Sql s = basConsultasDocumentos::Evento(EventoId);
        Mostrar(basConexiones::GetRs(s.texto, s.valores), SinDatos, 588);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Eventos"))
}

void clsFacturador::Imprimir_Invitados_Eventos(qint32 EventoId) {
    try {
        Mostrar(basConsultasDocumentos::Invitados(EventoId).Leer(), SinDatos, 590);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Invitados_Eventos"))
}

void clsFacturador::Imprimir_Pedidos(const QString& Tipooo, qint16 SUCURS, qint32 NUMERO) {
    try {
        // Of the documents shown through Mostrar, only the order names an e-mail column; the
        // address is taken from its first row.
        Mostrar(basConsultasDocumentos::Pedido(Tipooo, SUCURS, NUMERO).Leer(), SinDatosVerifique, 426, "email");
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Pedidos"))
}

void clsFacturador::Imprimir_Cotizacion(qint32 CotizacionId) {
    try {
        // Quotation and contract share the Exportacion query, and the flag tells them apart: false
        // goes with a quotation id and design 542, true with a contract number and design 546.
        // Flag and design must change together.
        Mostrar(basConsultasDocumentos::Exportacion(CotizacionId, false).Leer(), SinDatosVerifique, 542);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_Cotizacion"))
}

void clsFacturador::Imprimir_ExContratos(qint32 NUMERO) {
    try {
        Mostrar(basConsultasDocumentos::Exportacion(NUMERO, true).Leer(), SinDatosVerifique, 546);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.Imprimir_ExContratos"))
}

// Returns one more than the highest stored number, not that number itself: with 57 as the maximum
// it gives 58. On an empty table MAX is null, COALESCE makes it 0 and the result is 1.
qint32 clsFacturador::UltimoNroCotizacion() {
    try {
        Recordset rs = basConexiones::GetRs(QStringLiteral("SELECT COALESCE(MAX(numero), 0) AS numero FROM Ex_Cotizacion"));
        return qint32((rs.RecordCount() > 0 ? rs.Valor(0).toLongLong() : 0) + 1);
    }
    ERP_RELANZAR(QStringLiteral("clsFacturador.UltimoNroCotizacion"))
}

namespace {

// Counterpart of Texto for a loose argument. A position beyond the end of the list gives an
// invalid QVariant, which is also null, and so ends as an empty string.
QString TextoArgumento(const QVariant& v) { return v.isNull() ? QString() : Formato::Texto(v).trimmed(); }
// La fecha como la reciben las impresiones ("dd/MM/yyyy"); otro texto pasa tal cual.
QString FechaTexto(const QVariant& v) {
    const QDate d = FechaArgumento(v);
    return d.isValid() ? Formato::Fecha(d) : v.toString();
}

// Unpacks a positional argument list for Imprimir_ProvInt, so callers by name must keep this
// order. Missing positions give empty text or 0, except the fifth, which defaults to true: a list
// of four arguments runs with true, 0 and 0. That default applies only when the position is
// absent; a null placed there converts to false.
void Provision(const QVariantList& a) {
    clsFacturador().Imprimir_ProvInt(TextoArgumento(a.value(0)), qint16(a.value(1).toInt()), qint32(a.value(2).toLongLong()), FechaTexto(a.value(3)),
                                     a.value(4, QVariant(true)).toBool(), qint16(a.value(5).toInt()), qint16(a.value(6).toInt()));
}

// Pide un id en la caja de comandos y corre la impresión con él.
Palabras::Miembro ConId(void (clsFacturador::*imprimir)(qint32)) {
    // The member pointer is captured by value because the handler runs long after ConId has
    // returned. Each run uses a fresh clsFacturador, so no state passes from one printout to the
    // next.
    return [imprimir](const Palabras::Respuestas& r) { (clsFacturador().*imprimir)(r.EnteroInt(0)); };
}

} // namespace

// Publishes the printouts in two ways: by name, with a QVariantList, for other code, and as
// command box words, with typed answers, for the user. Imprimir_ProvInt is entered in two
// registries, and both entries end in Provision, so its argument order is defined once.
ERP_REGISTRAR {
    clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_ProvInt"), Provision);
    clsCtaCte::RutinasImpresion().Registrar(QStringLiteral("clsFacturador.Imprimir_ProvInt"), [](const QVariantList& a) {
        // The wrapper exists because this registration returns a QVariant while Provision returns
        // nothing; the value handed back is empty.
        Provision(a);
        return QVariant();
    });
    clsFacturador::Impresiones().Registrar(QStringLiteral("clsFacturador.Imprimir_OT"), [](const QVariantList& a) {
        // With the second argument missing, toBool() gives false and the order is printed without
        // offering the message. The ORDEN_TRABAJO word below passes true instead.
        clsFacturador().Imprimir_OT(qint32(a.value(0).toLongLong()), a.value(1).toBool());
    });

    const QString item = QStringLiteral("mnuResumenCta");
    Palabras::Registrar(QStringLiteral("ORDEN_TRABAJO"), item, {Palabras::Entero(QStringLiteral("Id de la orden de trabajo"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Imprimir_OT(r.EnteroInt(0), true); },
                        {QStringLiteral("Desea enviar la orden por mensaje...? (si el cliente tiene celular)")});
    Palabras::Registrar(QStringLiteral("ORDEN_TRABAJO_MAIL"), item, {Palabras::Entero(QStringLiteral("Id de la orden de trabajo"))},
                        [](const Palabras::Respuestas& r) { clsFacturador().Enviar_OT_Mail(r.EnteroInt(0)); });
    Palabras::Registrar(QStringLiteral("EVENTO"), item, {Palabras::Entero(QStringLiteral("Id del evento"))}, ConId(&clsFacturador::Imprimir_Eventos));
    Palabras::Registrar(QStringLiteral("INVITADOS"), item, {Palabras::Entero(QStringLiteral("Id del evento"))},
                        ConId(&clsFacturador::Imprimir_Invitados_Eventos));
    Palabras::Registrar(QStringLiteral("PEDIDO_CLIENTE"), item,
                        {Palabras::Texto(QStringLiteral("Tipo del pedido (PD)")), Palabras::PuntoDeVenta(), Palabras::NumeroComprobante()},
                        [](const Palabras::Respuestas& r) {
                            // Answers are read by their place in the question list above: type,
                            // point of sale, number. The type is put in upper case first, so pd is
                            // searched as PD.
                            clsFacturador().Imprimir_Pedidos(r.Texto(0).toUpper(), r.Entero16(1), r.EnteroInt(2));
                        });
    Palabras::Registrar(QStringLiteral("COTIZACION"), item, {Palabras::Entero(QStringLiteral("Id de la cotización de exportación"))},
                        ConId(&clsFacturador::Imprimir_Cotizacion));
    Palabras::Registrar(QStringLiteral("CONTRATO_EXPORTACION"), item, {Palabras::Entero(QStringLiteral("Número del contrato de exportación"))},
                        ConId(&clsFacturador::Imprimir_ExContratos));
}
