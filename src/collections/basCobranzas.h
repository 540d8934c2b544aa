#pragma once
// Reglas de la ventana de cobranzas (FrmMovCajasAplicacion) que no dependen de sus controles: el
// código de barras de un comprobante de servicio leído en la columna del número y la comprobación del
// número antes de buscarlo. La ventana las aplica; las pruebas las llaman sin ella.
//
//   const basCobranzas::Codigo c = basCobranzas::LeerCodigo(texto, Opcion("InstCodigoCobranzaCorto"));
//   if (c.escaneado) ... c.tipo, c.numero ...
#include <QString>

namespace basCobranzas {

/// Lo que dice el texto de la columna "Numero" de la grilla de pendientes.
struct Codigo {
    bool escaneado = false;   // un código leído: trae el tipo de comprobante
    QString tipo;             // sus primeras 3 cifras (2 con el código corto)
    QString numero;           // el número del comprobante (o el texto tal cual si no es un código)
};

/// Sin `corto`, un texto (sin blancos a los costados) de 15 caracteres o más es un código: el tipo en
/// los caracteres 1 a 3 y el número en los 8 a 15. Con `corto` (InstCodigoCobranzaCorto) lo es uno de
/// exactamente 14: el tipo en los 1 a 2 y el número en los 7 a 14. Otro texto es un número.
Codigo LeerCodigo(const QString& texto, bool corto);

/// ¿Es un número de comprobante que se puede buscar? Solo cifras (hasta 18), al menos una.
bool NumeroValido(const QString& texto);

} // namespace basCobranzas
