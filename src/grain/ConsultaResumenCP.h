#pragma once
// ConsultaResumenCP: las consultas de los resúmenes y las listas de cartas de porte (ver
// ClsCartasPorteListados.cpp), armadas como texto con sus valores ligados. Cada filtro se agrega en
// su orden fijo y solo cuando se pide (0 o un texto vacío no agregan nada); las fechas van como
// días enteros (de la primera hora del primero a antes del día siguiente al último). El número de
// la carta ("0001-00000345", columna Nro) lo arma la consulta, así las filas van al reporte tal como
// se leen; un orden "por número" ordena por el punto y el número.
//
//   ConsultaResumenCP::ArgumentosCP a;
//   a.desde = QDate(2026, 1, 1); a.hasta = QDate(2026, 12, 31); a.entradas = 1; a.nro = 1;
//   const ConsultaResumenCP::Consulta c = ConsultaResumenCP::ResumenCP(a);
//   Recordset filas = basConexiones::GetRs(c.sql, c.valores);
//
// Opciones de la instalación que cambian las consultas (las lee quien llama y las pasa):
//   InstCartaPorteReemplazo   el resumen completo lleva la carta reemplazada (CpReemp)
//   InstProductorCertificado  la parte del resumen por productor y de su lista es el productor de la
//                             carta, con el filtro por certificado de depósito
#include "core/datos/basConexiones.h"
#include <QDate>
#include <QString>

namespace ConsultaResumenCP {

struct Consulta {
    QString sql;
    basConexiones::Valores valores;
};

/// Los argumentos del resumen de cartas (y de su forma completa).
struct ArgumentosCP {
    QDate desde, hasta;
    qint64 comprador = 0;      // con entradas (1): el productor de la carta; si no, su comprador
    qint64 contrato = 0;
    int cereal = 0;            // la especie del contrato
    int entradas = 0;          // 1 entradas, 2 salidas (a otros que la empresa), otro todas
    QString cosecha;
    int nro = 0;               // orden: 1 por número, 2 por clase y número
    qint64 planta = 0, origen = 0;
    bool fDescarga = false;    // la fecha es la de descarga (si no, la de emisión)
    bool ordenFecha = false;
    bool no6 = false;          // sin las cartas de clase 6
    bool remCom = false, transporte = false, mermas = false;
    qint64 corredor = 0, ctaOrden1 = 0, ctaOrden2 = 0, destino = 0;
    // Solo el resumen completo:
    bool completo = false;
    bool reemplazo = false;    // InstCartaPorteReemplazo
};

/// El resumen de cartas (GetResumenCP) o su forma completa (GetResumenCPCompleto, `completo`).
Consulta ResumenCP(const ArgumentosCP& a);
/// "Alta" del encabezado del resumen: 1 por número, 2 por clase y número, 3 por fecha (la última
/// que vale queda); 0 si ninguna.
int AltaResumenCP(int nro, bool ordenFecha);

/// Las cartas de un productor (GetResumenProductor). `cuentaCliente` es el número de cuenta de la
/// parte pedida (99999: las de la empresa sin primer intermediario).
Consulta ResumenProductor(const QDate& desde, const QDate& hasta, qint64 cliente, qint64 cuentaCliente, int cereal, int estado,
                          bool certificado);
/// Los transportes: el ranking por transportista y camión, o el detalle por carta.
Consulta ResumenTransporte(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 camion, bool ranking, int tipo);
/// Los movimientos de las unidades de almacenamiento con un renglón de saldo inicial por planta,
/// unidad y especie (la fecha de ese renglón la pone quien lee: va Null).
Consulta ResumenUnidadAlmacenaje(const QDate& desde, const QDate& hasta, int cereal, qint64 planta, qint64 unidad);
/// Las cartas con paleo.
Consulta ResumenPaleo(const QDate& desde, const QDate& hasta, int cereal);
/// Los vales por provincia de origen y especie.
Consulta ResumenOrigenes(const QDate& desde, const QDate& hasta, qint64 cliente, int cereal, qint64 camion, int estado,
                         bool provincia);
/// Las transferencias de cartas entre contratos. `desde` 01/01/1900 (o inválida) no filtra fechas.
Consulta ConsultaAplicaciones(qint64 cartaPorteId, const QDate& desde, const QDate& hasta, int cereal, const QString& cosecha,
                              qint64 contrato);

/// Las listas de partes de las cartas para los cuadros de elección (Id y Nombre, por nombre).
enum class Partes { Entregadores, Transportes, Corredores };
Consulta ListaPartes(Partes p);
/// Los productores de las cartas de entrada (tipo 1 sin certificado, 2 con él; solo con
/// `certificado`).
Consulta ListaProductores(int tipo, bool certificado);

} // namespace ConsultaResumenCP
