// El envío mensual de los resúmenes de cuenta por correo ("RESUMEN_EMAIL" y "RESUMEN_EMAIL_1"): el
// resumen del mes anterior de cada cliente con dirección, exportado en PDF y enviado. Desatendido:
// nada espera una respuesta; cada falla queda en el registro de errores con la cuenta y el envío
// sigue con el cliente siguiente. La posición para retomar es Parametros.ResumenEmailNroCtaCte:
// avanza al pasar a cada cliente y vuelve a 0 al terminar (solo un envío cortado a mitad retoma).
#include "accounts/clsCtaCte.h"
#include "core/base/Dialogos.h"
#include "core/base/DialogosDesatendidos.h"
#include "core/base/Entorno.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "invoicing/clsFacturador.h"
#include "reports/ConfigCorreo.h"
#include <QFile>
#include <QLocale>
#include <memory>

ERP_REGISTRAR {
    for (const char* palabra : {"RESUMEN_EMAIL", "RESUMEN_EMAIL_1"}) {
        Registro::Trabajos().Registrar(QLatin1String(palabra), [](const QString& linea) {
            // Nada del envío espera una respuesta: el arranque corre el trabajo con el proveedor
            // desatendido (mensajes al registro y a la salida); corrido sin él, se instala uno.
            // Una falla antes de la lista de clientes sigue hasta el reporte del arranque.
            const bool propio = dynamic_cast<Dialogos::Guionado*>(&Dialogos::Actual()) == nullptr;
            if (propio) Dialogos::Instalar(std::make_shared<Dialogos::Desatendido>(QStringLiteral("clsCtaCte | .SendMail")));
            try {
                clsCtaCte cc;
                cc.SendMail(linea == QLatin1String("RESUMEN_EMAIL_1"));
            } catch (...) {
                if (propio) Dialogos::Instalar(nullptr);
                throw;
            }
            if (propio) Dialogos::Instalar(nullptr);
            return 0;
        });
    }
}

namespace {

const QString OrigenEnvioResumenes = QStringLiteral("clsCtaCte | .SendMail");

void AnotarFallaEnvio(qint64 cuenta, const QString& texto, qint64 numero = 0) {
    basError::GrabarErrores(QStringLiteral("Cuenta %1: %2").arg(cuenta).arg(texto), numero, OrigenEnvioResumenes, 0);
}

// Una sola columna de la fila de parámetros, en su transacción (el resto de la fila no se reescribe).
void GuardarPosicionEnvio(qint64 cuenta) {
    basConexiones::Transaccion t;
    basConexiones::Ejecutar(QStringLiteral("UPDATE Parametros SET ResumenEmailNroCtaCte = ?"), {cuenta});
    t.Commit();
    Sistema().AbrirRs();
}

} // namespace

int clsCtaCte::SendMail(bool prueba) {
    int enviados = 0;
    QString destinoPrueba;
    qint64 desde = 0;
    Recordset clientes;
    try {
        if (prueba) {
            destinoPrueba = ValorOpcion(QStringLiteral("optStatementMailTestRecipient")).trimmed();
            if (destinoPrueba.isEmpty())
                throw ErrorErp::Negocio(QStringLiteral("No está configurado el destinatario de prueba del resumen por correo"));
        }
        Sistema().AbrirRs();
        desde = Sistema().Campos(QStringLiteral("ResumenEmailNroCtaCte")).toLongLong();
        clientes = basConexiones::GetRs(QStringLiteral("SELECT ClienteId, CategoriaId, NroCtaCte, Nombre, Email FROM Clientes WHERE "
                                                       "CategoriaId IN (0, 1) AND COALESCE(Email, '') <> '' AND NroCtaCte >= ? ORDER BY NroCtaCte"),
                                        {desde});
    }
    ERP_RELANZAR(OrigenEnvioResumenes)

    const QDate hoy = Entorno::Ahora().date();
    const QDate primero(hoy.year(), hoy.month(), 1);
    const QDate desdeMes = primero.addMonths(-1), hastaMes = primero.addDays(-1);
    const QString mes = QLocale(QLocale::Spanish).monthName(desdeMes.month()).toLower() + QLatin1Char(' ') + QString::number(desdeMes.year());
    const ConfigCorreo correo = ConfigCorreo::Leer(Sistema().strBaseSistema);

    for (; !clientes.Eof(); ) {
        const qint64 cuenta = clientes.Valor(QStringLiteral("NroCtaCte")).toLongLong();
        try {
            PedidoImpreso p;
            p.lngClienteid = clientes.Valor(QStringLiteral("ClienteId")).toLongLong();
            p.dteDesde = desdeMes;
            p.dtehasta = hastaMes;
            p.categoriaid = clientes.Valor(QStringLiteral("CategoriaId")).toInt();
            p.dtedesdeA = hoy.addMonths(-1);
            p.dtehastaA = hoy.addDays(-1);
            p.blnEnviar = true;
            const QString archivo = ArchivoResumenPDF(cuenta, hoy);
            // Solo se manda el archivo que esta corrida escribió.
            if (!ResumenImpreso(p) || !QFile::exists(archivo)) {
                AnotarFallaEnvio(cuenta, QStringLiteral("no se escribió el resumen en PDF"));
            } else if (correo.PassWord.isEmpty()) {
                AnotarFallaEnvio(cuenta, QStringLiteral("falta la contraseña de la cuenta de correo"));
            } else {
                const QString nombre = clientes.Valor(QStringLiteral("Nombre")).toString().trimmed();
                const QString destino = prueba ? destinoPrueba : clientes.Valor(QStringLiteral("Email")).toString().trimmed();
                const QString cuerpo =
                    QStringLiteral("Sr./Sres. ") + nombre +
                    QStringLiteral(" adjunto le envio reporte en PDF de su Resúmen de Cuenta. Ante cualquier inconveniente por favor contactarse "
                                   "a la brevedad ya que este mail es enviado  automáticamente desde el sistema de gestión.\r\n\r\n"
                                   "Desde ya muchísimas gracias y quedo a su entera disposición.");
                clsFacturador f;
                if (f.Enviar_Mail(destino, QStringLiteral("Resúmen de Cuenta ") + mes, cuerpo, archivo, true, QString())) ++enviados;
                else AnotarFallaEnvio(cuenta, QStringLiteral("el servidor de correo no aceptó el mensaje a ") + destino);
            }
        } catch (...) {
            const ErrorErp e = Err::Actual();
            AnotarFallaEnvio(cuenta, e.Description, e.Number);
        }
        clientes.MoveNext();
        try {
            // La posición: el cliente que sigue; al terminar, 0 (el mes próximo empieza de nuevo).
            GuardarPosicionEnvio(clientes.Eof() ? 0 : clientes.Valor(QStringLiteral("NroCtaCte")).toLongLong());
        } catch (...) {
            const ErrorErp e = Err::Actual();
            AnotarFallaEnvio(cuenta, e.Description, e.Number);
        }
    }
    return enviados;
}
