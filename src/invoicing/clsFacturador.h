#pragma once
// Facturador: consultas, listados y archivos de intercambio de la facturación. Por ahora, los
// miembros de soporte que usa la ventana de utilerías: el texto de versión y soporte
// ("VERSION") y los comandos de mantenimiento ("SQL_...").
#include "core/base/Importe.h"
#include <QDate>
#include "core/base/Registro.h"
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class Grilla;

/// Pedido de un comprobante de venta de un cliente a la creación de comprobantes: encabezado y
/// renglones (un elemento por renglón; sin el de sobra del arreglo original).
struct PedidoComprobante {
    qint64 Clienteid = 0;   // 32 bits: todos los clientes se pueden pasar
    bool Contado = false;
    QDate FechaEmision, FechaVencimiento, FechaPerDesde, FechaPerHasta;
    QString TipoFacturaEmitir;   // "FC", "ND", "PS" o "RS"
    QVector<qint64> ArtId;
    QVector<Importe> ArtCant, ArtPeso, ArtPre, ArtDto;   // ArtPre con IVA
    int ListaId = 1, SubListaId = 1, DepositoId = 1;
    QString remfac;
    bool LeyendaLiquidaPeriodo = false;
    qint64 PlanillaId = 0;
    QVector<QString> TipoPte, LetraPte;
    QVector<int> SucursPte, SubNumPte;
    QVector<qint64> NumeroPte;
    QVector<qint64> FPCtaCble;
    QVector<QString> FPCodigo;
    QVector<Importe> FPImporte;
    QString LEYENDA;
    qint64 ArqueoId = 0;
};

class clsFacturador {
public:
    /// Muestra el texto de soporte: fechas del programa, bases, servidor, usuario y valores del
    /// equipo. Devuelve 0.
    int GetVersionCls();
    /// El texto de GetVersionCls (sin mostrarlo) y el título que lleva el mensaje.
    static QString TextoVersion(QString* titulo = nullptr);
    /// Comandos de mantenimiento, comparados exactos (con mayúsculas):
    ///   "SQL_FormaPagoClientes"  todas las partes quedan sin forma de pago;
    ///   "SQL_IniciaStock"        pide la fecha de inicio del stock y reinicia el stock desde ella.
    /// true cuando el comando corrió; otro texto, o una fecha inválida, da false.
    bool EjecutarSQL_(const QString& Comando);
    /// Envía un mensaje con un adjunto por la cuenta de correo de la empresa (ConfigCorreo de la base
    /// de seguridad), con la firma de la cuenta al final. Nada si el destino recortado tiene 7
    /// caracteres o menos. Sin contraseña guardada la pide (enmascarada). `blnNoConfirmar`: sin avisos.
    /// `EmailOrigen` vacío = la cuenta de la configuración. Ninguna falla sale de acá (queda en el
    /// registro de errores). Devuelve si el servidor aceptó el mensaje.
    bool Enviar_Mail(const QString& Destino, const QString& Asunto, const QString& Mensaje, const QString& Adjunto,
                     bool blnNoConfirmar, const QString& EmailOrigen);

    /// Intereses de los débitos vencidos y abiertos de la cuenta corriente (Cancelado 0 o vacío,
    /// DH distinto de 0) que vencen entre `dteDesde` y `dtehasta` y se emitieron antes del
    /// vencimiento (o el mismo día con `MismaFecha`); de un cliente (`Clienteid` > 0) y de una
    /// categoría (`categoriaid` > 0). Por comprobante: días = del vencimiento a `dtehasta`; abierto =
    /// Saldo si es mayor que 0, si no Importe; interés = días × (tasadebito / 30) × abierto / 100 en
    /// centavos; la grilla lo muestra por el factor de IVA 1 + ivains / 100 de AFIPIVA `IvaId`.
    /// `Resumido`: una fila por cliente (ClienteId, tilde, cuenta, nombre, tasadebito, tasacredito,
    /// abierto, 0, días, interés con IVA, 0) y devuelve ese interés si hay un solo cliente, si no 0.
    /// Detallado: una fila por comprobante (CtaCteId, tilde, Fecha, Fvto, días, tipo, letra, prefijo,
    /// número, importe, abierto, debe, haber, interés con IVA, 0, abierto + interés, asiento) y
    /// devuelve la suma de los intereses sin IVA. La tilde es 1 con `TildaCasilla`.
    /// La creación de comprobantes y sus impresiones llegan por nombre desde el módulo que las tiene:
    ///   "clsFacturador.GetGeneraComprobante"  PedidoComprobante -> "tipo-letra-punto-número"
    ///   (vacío si no grabó nada). Se une a la transacción abierta: quien la llama la confirma o
    ///   la deshace.
    using GeneraComprobante = std::function<QString(const PedidoComprobante&)>;
    static RegistroNombres<GeneraComprobante>& Generadores();
    /// Las impresiones, con los argumentos de cada una en orden:
    ///   "clsFacturador.Imprimir_Facturas"              tipo, letra, punto, número, fecha, cotización, iva, cuotas, vista
    ///   "clsFacturador.Imprimir_Facturas_Electronica"  tipo, letra, punto, número, vista, copias, formato
    ///   "clsFacturador.Imprimir_ProvInt"               tipo, punto, número, fecha, vista, copias, formato
    ///   "clsFacturador.Imprimir_Remitos"               tipo, letra, punto, número, fecha, retira, vista
    using RutinaImpresion = std::function<void(const QVariantList&)>;
    static RegistroNombres<RutinaImpresion>& Impresiones();
    /// ¿Hay creación de comprobantes registrada?
    static bool HayGeneraComprobante();
    /// Crea el comprobante por la rutina registrada; sin ella, error de negocio.
    QString GetGeneraComprobante(const PedidoComprobante& p);
    /// Llama a la impresión registrada con ese nombre; sin ella no hace nada y devuelve false.
    static bool Imprimir(const QString& rutina, const QVariantList& argumentos);

    Importe getintereses(const QDate& dteDesde, const QDate& dtehasta, bool Resumido, qint64 IvaId, bool MismaFecha,
                         qint64 Clienteid, qint64 categoriaid, Grilla& FG1, bool TildaCasilla);
};
