#pragma once
// ClientesApi: el envío de los clientes de la instalación, un objeto JSON cada uno, al alta de
// clientes de la API web (POST a "/api/v1/clientes/insertar"), con la respuesta por cliente en la
// grilla Fg1 de la ventana de herramientas (botón "Cliente \"b\"", Command32).
//
// El servidor es el valor de la instalación ServidorApiClientes ("host[:puerto]" o una dirección
// https); solo https, con el certificado verificado (ArchivoCAApiClientes: autoridad propia).
// Cada pedido corre fuera del hilo de las ventanas, con tiempo máximo.
#include <QString>
#include <QVariant>

class Form1;
class Recordset;

namespace ClientesApi {

/// El número con que empieza un valor, como número de JSON ("12 bis" da 12, "s/n" y Null dan 0).
QString NumeroJson(const QVariant& v);
/// El objeto JSON de la fila actual de `clientes`, con las claves en su orden y ", " entre pares.
QString JsonCliente(const Recordset& cli);
/// Envía el texto: "Ok" con respuesta 200, "Bad" con cualquier otra, "" tras una falla (que se
/// muestra con "Se produjo una excepción. " y su motivo).
QString InsertCliApi(const QString& TxtParamsJson);
/// El recorrido del botón: los clientes de categoría 1 enviables, cada uno a su fila de Fg1.
void EnviarClientes(Form1& ventana);

} // namespace ClientesApi
