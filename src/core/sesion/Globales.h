#pragma once
// Valores de todo el programa que comparten varios módulos. Cada uno con el nombre que usa el
// programa; los llena el arranque (basMain), el inicio de sesión y los módulos que los dueños
// de cada valor indican.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class clsSistema;
class QWidget;

/// El objeto sistema, único para toda la ejecución. Sin instalar: error 91 (objeto no establecido).
clsSistema& Sistema();
/// ¿Hay un objeto sistema instalado?
bool HaySistema();
/// Instala el objeto sistema (el arranque y las pruebas). nullptr lo quita.
void SetSistema(std::unique_ptr<clsSistema> s);

namespace Globales {

/// Servidor configurado cuando la base de la empresa es la lista de empresas "Empresas"
/// (instalación multiempresa); la ventana de ingreso llega a la lista por él.
extern QString strServidorEmpresas;
/// Primer recordset (vacío) que abre la presentación; la ventana de ingreso lo reutiliza.
extern Recordset rsInicial;
/// La línea de comandos con que arrancó el programa (una palabra).
extern QString strLineaComandos;
/// Modo terminal de facturación ("Factu"): la ventana principal oculta el menú de tesorería.
extern bool blnModoFactu;
/// Opciones del usuario que ingresó (textos de configuser, por número de casillero).
extern QStringList OpcionesUsuario;
/// Sección (sucursal) del usuario que ingresó.
extern QString strSeccionUsuario;
/// Lista de destinos de la ventana de ayudas: los cuadros que reciben las columnas elegidas.
extern std::vector<QPointer<QWidget>> ObjetosDestino;
/// Cupones de cuotas: la impresión de los cupones fija la cantidad de cuotas del plan y el total
/// del plan (texto o número) antes de imprimir; las rutinas de los cupones los leen y el saldo
/// baja cupón por cupón.
extern QVariant CantidadCuotas;
extern QVariant SaldoCuotas;
/// El número del primer cupón del plan (las dos últimas cifras de su número).
extern QVariant PrimerCupon;
/// Resultado de la calculadora: la ventana lo vacía al abrirse y pone el número de la pantalla
/// (un double) cuando el usuario lo lleva con Insert; quien la abrió lo lee al cerrarse. Vacío
/// (nulo) si se cerró de cualquier otra forma.
extern QVariant ValorCalculadora;
/// Fletes aplicados: al cerrarse, la ficha de transportes deja el total de las cartas de porte
/// que se aplicaron en ella; la ventana de caja lo anota en el Debe del renglón actual la próxima
/// vez que se activa y lo vuelve a 0.
extern Importe ImporteFletes;
/// Cheques adjuntos: la sección de cheques de un comprobante de caja la enciende cuando resume una
/// lista larga en una fila; la impresión del comprobante la baja al empezar y, si quedó encendida,
/// imprime la lista completa aparte.
extern bool blnChequesAdjuntos;
/// Artículo elegido: las ventanas de búsqueda de artículos lo ponen en 0 al abrirse y en el
/// ArticuloFacId de la fila aceptada (0 al cancelar); las búsquedas que las abren lo devuelven.
extern qint64 lngArticuloElegido;
/// Oferta elegida: con la opción de ofertas en la búsqueda, la búsqueda de artículos la enciende
/// cuando la fila aceptada es una oferta y la apaga con cualquier otra; el precio de venta con
/// ofertas (clsFacturador::PrecioVenta2) la lee. Queda como está hasta la próxima elección.
extern bool blnOfertaElegida;
/// Lo que dio la última autorización electrónica de un comprobante recién grabado (la que corre
/// después de grabarlo, sin imprimir): el tipo con que quedó ("FC", "ND", "NC" o, los de crédito
/// MiPyME, "CR", "CD", "CC"), su punto de venta y su número. Los fija la autorización al
/// renumerar el comprobante; quien lo creó los lee para armar su clave.
extern QString TipoAutorizado;
extern int PuntoVentaAutorizado;
extern qint64 NumeroAutorizado;
/// Filas que las búsquedas de la facturación entregan a la pantalla que las llamó (los renglones
/// pendientes de un artículo, las comisiones de corretaje pendientes).
extern Recordset RsAuxiliar;
/// Las filas del comprobante en curso para las impresiones (la factura de comisión, la liquidación
/// de ventas en consignación): quien llamó las lee de acá.
extern Recordset RsComprobanteActual;
/// El renglón pendiente elegido: las búsquedas de pendientes lo devuelven cuando es un número mayor
/// que 0.
extern QVariant ValorLineaPendiente;
/// La parte cuyas comisiones de corretaje pendientes se buscaron.
extern QVariant ParteSeleccionada;

} // namespace Globales
