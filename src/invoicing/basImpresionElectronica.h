#pragma once
// Lo que comparten los impresos de los comprobantes autorizados por el fisco (electrónico, en
// dólares y de exportación), sin base ni servidor de reportes: el código del fisco del tipo de
// comprobante, el texto del código de barras con su dígito verificador, la identificación del
// cliente, los textos legales (aceptación MiPyME, moneda extranjera, dólares, pagaré) y el plan de
// copias: la lista de impresos que sale de la vista previa, las copias, el formato, la opción de
// copias del usuario y la opción de diseño de la instalación. El impreso recorre esa lista.
//
// Los puestos de trabajo de las opciones de diseño (usuarios, punto de venta) son valores de la
// opción (ValorOpcion), con los de la instalación por omisión; el código no compara ids.
// Las palabras del pagaré y de las leyendas de la moneda 99 que llena cada instalación (el
// beneficiario, su domicilio, los tribunales y el banco de la cotización) son valores de la
// instalación (basGeneral::OpcionInstalacion), vacíos por omisión.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QString>
#include <QStringList>
#include <vector>

class clsReportServer;

namespace basImpresionElectronica {

// ---- textos del fisco

/// El código del fisco del tipo y la letra: FC 01/11/06, NC 03/13/08, ND 02/12/07, CR 201/211/206,
/// CC 203/213/208, CD 202/212/207 (letra A / C / otra); vacío para otro tipo.
QString CodigoAfip(const QString& tipo, const QString& letra);
/// El código de los comprobantes de exportación: FC 19, NC 21, ND 20; vacío para otro tipo.
QString CodigoExportacion(const QString& tipo);
/// Agrega al texto de cifras su dígito verificador (módulo 10 del código de barras del fisco: las
/// cifras de lugar impar por 3 más las de lugar par; 10 menos el resto, 0 si el total es múltiplo de
/// 10) y devuelve el texto extendido. Un carácter que no es cifra es un error (ErrorErp) y el texto
/// no cambia.
QString DigitoVerificador(QString& texto);
/// Los dígitos del código de barras de un comprobante autorizado: el CUIT de la empresa sin
/// guiones en 11 cifras, el código del tipo ("00" sin código), el punto de venta en 4 cifras, el
/// código de autorización y su vencimiento tal como se guardaron, y el dígito verificador. Vacío
/// con un código de autorización de 4 caracteres o menos, o si algo no es cifra.
QString TextoCodigoBarras(const QString& cuitEmpresa, const QString& codigo, qint64 punto, const QString& cae, const QString& vtoCae);
/// La identificación del cliente: vacía sin tipo de documento (0); con CUIT o CUIL (80, 86) el
/// nombre del tipo, ": " y el CUIT; si no, el nombre del tipo, ": " y el número de documento.
QString IdentificacionCliente(int documento, const QString& tipodoc, const QString& cuit, const QString& nrodoc);

// ---- textos legales

/// La aceptación de la Factura de Crédito Electrónica MiPyME (dos párrafos).
QString TextoAceptacionMiPyme();
/// Un número como texto simple, sin ceros de sobra ni separador de miles ("200", "1050.5").
QString NumeroTexto(const Importe& n);
/// La observación de un comprobante en otra moneda con la cotización de su fila de cuenta corriente.
QString TextoMonedaExtranjera(const Importe& cotizacion);
/// La leyenda de los comprobantes en moneda 99: primera o segunda redacción, con la cotización y el
/// total en dólares (total / cotización a dos decimales; vacío con cotización 0).
QString LeyendaDolar(const Importe& cotizacion, const Importe& total, bool segunda);
/// La leyenda del impreso en dólares: la cotización en "####0.0000" y el total en pesos en
/// "####0.00"; `corta` (con pagaré) termina en el total en pesos.
QString LeyendaImpositivaDolar(const Importe& cotizacion, const Importe& totalPesos, bool corta);
/// El texto del pagaré del comprobante (moneda 1: pesos; otra: dólares) con las palabras de la
/// instalación; vacío fuera de la opción FacturaPagare.
QString TextoPagare(int moneda, const QString& emision, const QString& vence, const Importe& total, qint64 numero);

// ---- el plan de copias

/// Un impreso del plan: el diseño, el campo del título de la copia y su texto, si va a la vista
/// previa (si no, a la impresora), si lleva el correo y el celular de la parte, y la pregunta que se
/// hace antes (vacía: ninguna; un "No" termina el plan).
struct Impreso {
    int diseno = 0;
    QString campo;
    QString leyenda;
    bool vista = false;
    bool correo = false;
    QString pregunta;
    bool operator==(const Impreso& o) const = default;
};
using Plan = std::vector<Impreso>;

/// "Desea Imprimir el Duplicado...?"
QString PreguntaDuplicado();

/// Lo que decide las copias del impreso electrónico.
struct PedidoCopias {
    bool previsualiza = true;
    int copias = 1;          // menos de 1 cuenta como 1
    int formato = 0;         // 0, 1, 2, 3, 22, 222
    QString opcionCopias;    // ítem 13 del usuario: "N", "P", "D", "T", "C"
    QString opcionDiseno;    // la opción de diseño de la instalación (vacía: ninguna)
    qint64 usuario = 0;
};
/// Las opciones de diseño del impreso electrónico, en el orden en que se miran.
const QStringList& OpcionesDisenoElectronica();
/// La primera opción de diseño encendida (vacía: ninguna).
QString OpcionDisenoElectronica();
/// El plan del impreso electrónico.
Plan PlanElectronica(const PedidoCopias& p);

/// Las opciones de diseño del impreso en dólares, en el orden en que se miran.
const QStringList& OpcionesDisenoDolar();
QString OpcionDisenoDolar();
/// El plan del impreso en dólares del usuario y el punto de venta del comprobante.
Plan PlanDolar(const QString& opcionDiseno, qint64 usuario, qint64 punto);

/// El plan del comprobante de exportación: 464 (idioma 2, castellano) o 4630 (inglés).
Plan PlanExportacion(int idioma);

/// El valor de una columna de la fila actual como texto (Null: vacío).
QString TextoColumna(const Recordset& fila, const char* columna);

/// Recorre el plan: antes de un impreso con pregunta la hace (un "No" termina el plan), pone el
/// título de la copia en su campo (y en `otrosCampos`) y lo muestra o lo imprime, una copia, con el
/// correo y el celular de la parte si el impreso los lleva. Cada impreso con su guardia (`rutina` y
/// `clave` para el registro de errores).
void ImprimirPlan(clsReportServer& srv, Recordset& rs, const Plan& plan, const QString& email, const QString& movil, const QString& rutina,
                  const QString& clave, const QStringList& otrosCampos = {});

} // namespace basImpresionElectronica
