#pragma once
// Las reglas de la tabla CartasPorte que comparten todas las operaciones de cereales: cada documento
// de granos (cartas de porte recibidas y emitidas, remitos, pesadas, confirmaciones de viaje, saldos
// iniciales) es una fila de CartasPorte, su clase es TipoCartaPorte y las partes con un número de
// cuenta reservado (Clientes.NroCtaCte) tienen un papel propio.
//
// El número de un documento se muestra como el punto de emisión con 4 cifras, "-" y el número con 8
// ("0001-00000345"); los archivos y la carta asociada lo llevan sin separador ("000100000345"). El SQL
// nunca arma estos textos: las consultas devuelven Prefijo y Nro y el programa los escribe; un orden
// "por el número" es un orden por Prefijo y Nro.
//
//   basCartasPorte::NumeroTexto(1, 345);          // "0001-00000345"
//   basCartasPorte::GrupoTipo(89);                // "02"
//   basCartasPorte::ClienteIdDeCuenta(basCartasPorte::CuentaEmpresa);   // la parte "empresa"
//
// Opciones de la instalación que leen estas reglas (apagadas por omisión):
//   InstCartaPorteReemplazo   el número mostrado lleva "-Reemp." y el punto y número de la carta que
//                             reemplaza (NroR, prefijor)
//   InstCuentaRetiros         la cuenta de los retiros es la 99998 (si no, la 99996)
#include "core/abm/DefinicionMantenimiento.h"
#include "core/datos/Recordset.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class ErrorErp;

namespace basCartasPorte {

// ---- clases de documento (TipoCartaPorte)

/// Los valores de TipoCartaPorte.
enum Tipo : int {
    CPEntradaSinNumerar = 1,      // carta de porte de entrada que no numeran los contadores; con productor
    CPEntradaPropia = 2,          // carta de porte de entrada en formulario propio; numerada; con productor
    CPEntrada3 = 3,               // otras cartas de porte de entrada
    CPEntrada4 = 4,
    CPSalida = 5,                 // carta de porte de salida en formulario propio; numerada; sin productor
    CPProductorFueraDeLibros = 6, // con productor y fuera de los libros de stock
    FueraDeLibros = 50,           // documento fuera de los libros de stock
    RemitoSalida = 80,            // remito de salida (CartaPorteRemNro)
    RemitoEntrada = 81,           // remito de entrada (CartaPorteRemNro), fuera de los libros
    RemitoXSalida = 90,           // remito X de salida (CartaPorteRemXNro); movimientos de productor negativos
    RemitoXEntrada = 91,          // remito X de entrada (CartaPorteRemXNro)
    Pesada = 100,                 // solo pesada, fuera de los libros
    ConfirmacionViaje = 500,      // confirmación de viaje (CartaPorteConfViaje)
    SaldoInicial = 999            // saldo inicial
};

/// Las clases por debajo de 7 son cartas de porte propiamente dichas (las únicas que pasan por los
/// controles del formulario al grabar).
bool EsCartaPorte(int tipoCartaPorte);
/// El grupo de la clase en los archivos oficiales: "01" por debajo de 7, "02" de 7 a 89, "03" de 90
/// en adelante.
QString GrupoTipo(int tipoCartaPorte);

// ---- números

/// "0001-00000345": el punto de emisión con 4 cifras, un guion y el número con 8 (Null = 0).
QString NumeroTexto(const QVariant& prefijo, const QVariant& nro);
/// "000100000345": los mismos 12 dígitos sin separador.
QString Numero12(const QVariant& prefijo, const QVariant& nro);
/// El número como lo lista la búsqueda de cartas: el número sin ceros, seguido de "Anulado" si el
/// remitente es la parte de cuenta 100000 y, con InstCartaPorteReemplazo, de "-Reemp.", el punto y
/// el número de la carta reemplazada cuando la hay (NroR distinto de 0).
QString NumeroMostrado(const QVariant& nro, const QVariant& nroCtaCteRemitente, const QVariant& prefijoR,
                       const QVariant& nroR);

// ---- cuentas reservadas (Clientes.NroCtaCte)

/// La empresa misma (como remitente, destinatario o intermediario).
constexpr qint64 CuentaEmpresa = 99999;
/// Documentos anulados: una carta cuyo remitente es esta parte está anulada.
constexpr qint64 CuentaAnulados = 100000;
/// Cuenta compradora de los contratos de retiros con InstCuentaRetiros.
constexpr qint64 CuentaRetirosPropia = 99998;
/// Cuenta compradora de los contratos de retiros en las demás instalaciones.
constexpr qint64 CuentaRetirosComun = 99996;
/// Tratada como la empresa por la lista y el saldo de productores y la exportación de entradas.
constexpr qint64 CuentaComoEmpresa = 1001;
/// Sin intermediario: lo que llevan por omisión CtaOrden1Id y CtaOrden2Id.
constexpr qint64 CuentaSinIntermediario = 0;
/// La cuenta de los retiros de esta instalación (99998 con InstCuentaRetiros, si no 99996).
qint64 CuentaRetiros();
/// El ClienteId de la parte que tiene ese número de cuenta (la de menor id si hay varias); 0 si no
/// hay ninguna. Una lectura.
qint64 ClienteIdDeCuenta(qint64 nroCtaCte);

// ---- filas con el número armado

/// Una columna que se agrega a las filas leídas: su nombre, su tipo (Ado) y su valor en la fila.
struct ColumnaArmada {
    QString nombre;
    int tipo = Ado::adVarWChar;
    std::function<QVariant(const Recordset&)> valor;
};
/// Las filas leídas (solo lectura) con las columnas `quitar` reemplazadas por `armadas`, que van en
/// el lugar de la primera columna quitada (al final si no se quita ninguna): así una consulta que
/// trae Prefijo y Nro se muestra con el número escrito por el programa. Las demás columnas quedan con
/// su tipo y su orden; las filas, en el orden leído.
Recordset ConColumnasArmadas(Recordset leidas, const QStringList& quitar, const std::vector<ColumnaArmada>& armadas);

// ---- las cuentas de granos

/// La definición de una clase de registro de las cuentas de granos (kilos, productores) sobre su
/// tabla y su clave, con la búsqueda (Find) de los camiones de las partes: "Camiones", el id del
/// camión, el dominio del chasis y del acoplado y el chofer.
DefinicionMantenimiento DefinicionConCamiones(const QString& modulo, const QString& tabla, const QString& clave);

/// Agrega una fila a `tabla` (un nombre del código) con esas columnas, en la transacción abierta de
/// quien graba la carta de porte: sin una abierta es un error antes de escribir nada (`que` nombra lo
/// que se graba en el mensaje). La fila se une a esa transacción, así una falla la deshace entera.
/// Devuelve el valor que la base le dio a la columna `clave` de esa fila (0 sin clave).
qint64 AgregarEnTransaccion(const QString& tabla, const QString& clave,
                            const std::vector<std::pair<QString, QVariant>>& columnas, const QString& que);

/// Muestra la falla de una grabación de granos, después de deshacer su transacción: un error de
/// negocio con su texto, el ícono de error y el título "Error al Grabar" (y el foco en el control de
/// su origen); cualquier otro por el informe de errores con el nombre de la rutina.
void MostrarErrorGrabar(const ErrorErp& e, const QString& rutina);

} // namespace basCartasPorte
