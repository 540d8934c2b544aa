#pragma once
// Rutinas de basFunciones de claves de supervisor, verificación de CUIT, próximos códigos y
// consultas chicas. basFunciones.h incluye este archivo.
//
// Claves de supervisor, vendedor y responsable: la respuesta del cuadro enmascarado nunca
// entra al texto SQL; la fila se lee con valores ligados y la clave se compara en el código.
// Las claves guardadas son hashes con sal (libsodium, costo interactivo); una fila que todavía
// tiene la clave en claro (cargada por otro medio) se acepta cuando coincide y en ese momento
// se reescribe como hash, salvo dentro de una transacción abierta del llamador. Una clave
// guardada vacía o Null solo coincide con una respuesta vacía (cuadro cancelado).
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "core/sesion/OpcionesUsuario.h"
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>

class QWidget;

namespace basFunciones {

// ---- identificadores que vienen del código

/// Lanza un error si el texto no es un nombre de tabla o columna simple ("Tabla", "base.Tabla").
void ValidarIdentificador(const QString& nombre);

// ---- CUIT, códigos y consultas chicas

/// Dígito verificador del CUIT "NN-NNNNNNNN-N" (pesos 5,4,3,2,7,6,5,4,3,2 módulo 11).
bool ValidarCuit(const QString& cuit);
/// Próximo código de una tabla: max(Codigo) + 1; 1 si la tabla no tiene códigos.
Importe MaxCodigo(const QString& tabla);
/// Próximo código dentro de un grupo (columna = valor); 1 para un grupo sin filas.
Importe MaxCodigoI(const QVariant& valor, const QString& columna, const QString& tabla);
/// Próximo código dentro de un grupo de dos columnas; 1 para un grupo sin filas.
Importe MaxCodigoII(const QVariant& valor1, const QString& columna1, const QVariant& valor2,
                    const QString& columna2, const QString& tabla);
/// Reduce un teléfono a su forma nacional de diez dígitos (sin 0 ni 15); "Mal cargado" para un
/// número de trece dígitos que no se entiende; vacío si no se puede. Escribe el resultado
/// también en el argumento.
QString NormalizarCelular(QString& telefono);
/// Impuesto interno de un impuesto de `impuestoint` por nombre: tipo 1 el importe fijo,
/// tipo 2 el porcentaje sobre `importe`. Sin fila: 0.
Importe GetImpuestoInterno(const QString& nombre, int tipo, const Importe& importe);
/// La fila de una tabla por su id ("Select * from tabla where columna = id").
Recordset GetRegistro(const QString& tabla, const QString& columna, const QVariant& id);

// ---- cuadro de entrada enmascarado

/// Arma la máscara para el próximo cuadro de entrada: lo escrito se ve como `mascara`.
/// Un temporizador de 100 ms de la ventana la aplica al cuadro cuando aparece.
void EnmascararInputBox(QWidget* formulario, QChar mascara);
/// El paso del temporizador: busca el cuadro de entrada abierto y le pone la máscara.
/// Devuelve true si lo encontró (y entonces para el temporizador).
bool TimerMascara();
/// Arma la máscara "*" y pide una clave; un cuadro cancelado devuelve texto vacío.
QString PedirClaveEnmascarada(QWidget* formulario, const QString& pregunta);

// ---- claves guardadas

/// Hash con sal (libsodium) de una clave sin los blancos de los extremos.
QString HashClave(const QString& clave);
/// true si lo guardado es un hash de HashClave (y no una clave en claro).
bool EsHashClave(const QString& guardada);
/// Compara una respuesta (sin blancos de los extremos) con una clave guardada, hash o en claro.
/// `enClaro` (si no es nulo) queda en true cuando coincidió una clave guardada en claro no vacía.
bool ClaveCoincide(const QVariant& guardada, const QString& respuesta, bool* enClaro = nullptr);
/// La clave maestra de supervisor (valor de la instalación "ClaveMaestraSupervisor").
QString ClaveMaestraSupervisor();

// ---- pedidos de clave

/// Clave de un supervisor (vendedores de tipo "S", de la sección dada si no es 0). Sin
/// supervisores: true sin preguntar. El nombre de objeto de la ventana elige la regla de la
/// opción OpcionClaveMaestraResumen.
bool PedirClaveSupervisor(QWidget* formulario, int seccionId);
/// Clave configurada en ClavesSupervisor para un botón (vacío = la ventana entera) de una
/// ventana. Sin regla o sin vendedores habilitados: true sin preguntar. `enTransaccion`: la
/// regla se lee en la transacción abierta del llamador.
bool PedirClaveSupervisorBoton(QWidget* formulario, const QString& nombreFormulario,
                               const QString& nombreBoton, bool enTransaccion);
/// Número de operación del momento: cambia cada hora; se deriva de la fecha y la hora con la
/// clave de la instalación "ClaveOperaciones". Seis dígitos.
qint64 NumeroOperacion(const QDateTime& momento);
/// Pide el número de operación del momento (pregunta vacía = la de siempre). Sin mensajes.
bool PedirClaveOperacion(QWidget* formulario, const QString& pregunta);

} // namespace basFunciones
