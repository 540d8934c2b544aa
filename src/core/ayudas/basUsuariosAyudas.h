#pragma once
// Ventanas de búsqueda (parte del módulo basUsuarios): el estado compartido de la búsqueda,
// los lanzadores y la carga de la grilla de búsqueda.
//
// Uso de quien busca:
//   basUsuarios::FijarObjetos({txtId, txtNombre});        // destinos: 1 recibe la columna 0 (el id)
//   basUsuarios::PG_Ayudas("Select RubroArtid,Nombre from Rubros order by 2", "Categorías",
//                          "Id#,Categoria", "RubroArtid,Nombre", false, textoTipeado);
//   if (!txtId->text().isEmpty()) clase.GetByKey(...);
//
// Títulos: lista con comas; la última letra marca el papel de la columna: "#" oculta (el id),
// "*" columna de búsqueda (la primera gana), "@" columna de búsqueda sin título (la última gana).
#include "core/datos/Recordset.h"
#include <QList>
#include <QObject>
#include <QWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class Grilla;
class Importe;

namespace basUsuarios {

// ---- estado compartido de la búsqueda (una sola abierta a la vez)
/// Filas a mostrar.
extern Recordset Rs_Ayuda;
/// Títulos y nombres de campo, desde el índice 1 (el 0 queda vacío).
extern QStringList vTitulos;
extern QStringList vCampoBusq;
// Los controles destino de quien busca son Globales::ObjetosDestino, desde el índice 1: el
// destino k recibe la columna k-1. Cada lanzador la vacía al volver (queda la entrada 0 vacía).
/// Título de la ventana, consulta (solo la usa la búsqueda con filtro) y marca del lanzador.
extern QString strTituloAyuda;
extern QString strSqlAyuda;
extern bool blnMarcaAyuda;

/// Deja en Globales::ObjetosDestino los controles dados, desde el índice 1.
void FijarObjetos(std::initializer_list<QWidget*> objetos);
/// Vacía la lista de destinos (una entrada vacía en el índice 0).
void VaciarObjetos();
/// Escribe un texto en un control destino: su texto (cuadro de texto, etiqueta, combo).
void EscribirDestino(QObject* destino, const QString& texto);
/// Texto de un control destino.
QString LeerDestino(QObject* destino);

// ---- lanzadores
/// Lista las filas de la consulta (solo lectura, base de la empresa; `valores` son los
/// parámetros "?" de la consulta) y llena los destinos
/// con la fila elegida. Sin filas: "No existen registros para buscar" y los destinos quedan.
void PG_Ayudas(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
               bool marca = false, const QString& textoInicial = QString(), bool letraGrande = false,
               bool noOrdenar = false, const QVariantList& valores = {});
/// Lo mismo sobre un recordset abierto (no cambia la letra ni NoOrdenar de la ventana).
void PG_AyudasRs(Recordset rs, const QString& titulo, const QString& titulos, const QString& campos,
                 bool marca = false, const QString& textoInicial = QString());
/// Como PG_AyudasRs y además fija Columna de la ventana (2 cuando llega 0).
void PG_AyudasRsColumna(Recordset rs, const QString& titulo, const QString& titulos, const QString& campos,
                        bool marca, const QString& textoInicial, int columna);
/// Como PG_Ayudas con una ventana propia (no la compartida).
void PG_AyudasInstancia(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
                        bool marca = false, const QString& textoInicial = QString(), const QVariantList& valores = {});
/// Búsqueda con filtro sobre tablas grandes (50 filas por vez). true = se eligió una fila.
bool PG_Ayudas2(const QString& sql, const QString& titulo, const QString& titulos, const QString& campos,
                bool reposicionar = false);

// ---- carga de la grilla de búsqueda
/// El formato y la alineación de la columna `col` de una grilla de búsqueda por el tipo de su campo:
/// números enteros a la derecha como número llano ("#"); importes (moneda, decimales y los NUMERIC
/// con decimales o de escala desconocida) a la derecha con el formato general "##,###,##0.00"; otros
/// números a la derecha; fechas centradas "dd/MM/yyyy"; textos de largo fijo arriba a la izquierda.
void FormatoColumnaAyuda(Grilla& grilla, int col, const InfoCampo& info);
/// Variante de la carga de grillas para la búsqueda: sin títulos ni anchos ni cursor; las
/// omitidas no se cargan. Con la opción OpcionCostoEnLetras los importes "COSTO" y "PREBASE"
/// se muestran en letras clave (la rutina que registra facturación).
void Sn_CargarGrilla(Grilla& grilla, Recordset rs, const QString& noUsado3 = QString(),
                     const QString& omitidas = QString(), int columnaClave = 0, bool noUsado6 = false,
                     bool noUsado7 = false);

/// Rutina del costo en letras (la registra facturación); vacía = se muestra el importe.
void SetCostoEnLetras(std::function<QString(const Importe&)> rutina);

} // namespace basUsuarios
