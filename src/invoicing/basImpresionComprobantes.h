#pragma once
// Lo que comparten los impresos de los comprobantes guardados (facturas, notas, presupuestos,
// remitos, comprobantes por sección y compras): la lectura del comprobante en una sola consulta con
// una fila por renglón (encabezado, totales, parte y tablas de referencia repetidos en cada fila), los
// campos con nombre del diseño (empresa, marcas del tipo, importe en letras, cuotas, descuentos), la
// cantidad de copias, la sección de trabajo del usuario mientras se lee y los pasos que siguen
// aunque uno falle.
//
//   basImpresionComprobantes::ConsultaImpresion q;
//   q.Columnas("c", {"tipooo_c", "letraa_c"}).Sql("nombre_cli", "k.Nombre")
//    .Calculada("preventa", [](const Recordset& f) { ... })
//    .Desde("CabFac c INNER JOIN Clientes k ON k.ClienteId = c.codcli_c").Donde("c.tipooo_c = ?", {tipo});
//   Recordset filas = q.Leer();
//
// Las cuentas con importes (productos, cocientes, redondeos) se hacen en el programa, exactas: el
// impreso lleva los mismos centavos en los dos motores. Una división por una cantidad o por una
// cotización 0 da un valor vacío.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "core/principal/Palabras.h"
#include "ledger/basLibros.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

class clsReportServer;

namespace basImpresionComprobantes {

using basLibros::Sql;

// ---- los argumentos de quienes llaman por nombre

/// Una fecha que llega como texto "dd/MM/yyyy", como fecha o como el valor de una columna;
/// inválida si no es una fecha.
QDate FechaArgumento(const QVariant& v);
/// Una cotización que llega como Importe, como número o como texto con punto decimal; 0 si no es
/// un número.
Importe ImporteArgumento(const QVariant& v);

// ---- textos del impreso

/// "0001 - 00000123".
QString NumeroControl(qint64 punto, qint64 numero);
/// "Control: 0001 - 00000123".
QString TextoControl(qint64 punto, qint64 numero);
/// "FC-A-0001-00000123": la clave de un comprobante en el registro de errores.
QString ClaveTexto(const QString& tipo, const QString& letra, qint64 punto, qint64 numero);
/// El nombre del tipo de un comprobante de venta ("Factura", "Nota de Cédito", ...); vacío si no es
/// uno de los impresos.
QString NombreTipoVenta(const QString& tipo);
/// El nombre del tipo de un comprobante de compra ("Factura de Compras", ...); vacío si no es uno.
QString NombreTipoCompra(const QString& tipo);
/// "Contado" (1), "Cta. Cte." (2); vacío si no.
QString NombreForma(const QVariant& forma);
/// El título del comprobante: "F A C T U R A", "NOTA DE CREDITO", "NOTA DE DEBITO", "PRESUPUESTO".
QString TituloTipo(const QString& tipo);
/// El prefijo y el importe en palabras (BuscarNumeros con "pesos": sin nombre de moneda).
QString ImporteEnLetras(const QString& prefijo, const Importe& importe);
/// El importe con un formato de número del sistema ("#######0.00", "######00.00", ...).
QString FormatoImporte(const Importe& importe, const QString& patron);

/// La pregunta de la clave de un comprobante: "Comprobante (tipo-letra-punto de venta-número)".
QString PreguntaClaveComprobante();
/// Pide en la caja de comandos la clave de un comprobante escrita "FC-A-0001-00000123" (tipo, letra,
/// punto de venta y número), con la palabra como título, hasta que se escriba bien o se cancele (false).
bool PedirClaveComprobante(const QString& palabra, QString& tipo, QString& letra, qint64& punto, qint64& numero);
/// Pide un número entero (un id) hasta que se escriba uno o se cancele (false).
bool PedirEntero(const QString& palabra, const QString& pregunta, qint64& valor);
/// Registra una palabra de la caja de comandos (con el derecho de `item`) que, después de sus
/// argumentos, pide la clave del comprobante (PedirClaveComprobante) y llama al impreso con ella; su
/// lista de comandos dice que pide la clave y después `masPreguntas` (lo que el impreso pregunta).
using ImpresoConClave = std::function<void(const Palabras::Respuestas& r, const QString& tipo, const QString& letra, qint16 punto, qint32 numero)>;
void PalabraConClave(const QString& palabra, const QString& item, const QList<Palabras::Argumento>& argumentos, ImpresoConClave imprimir,
                     const QStringList& masPreguntas = {});

// ---- campos con nombre

/// Los datos de la empresa de un comprobante con el sufijo del diseño (lblRazon_500, ...), la
/// condición frente al IVA (monotributo por la opción 11 del usuario) y "Impreso el" con la hora.
void CamposEmpresa(clsReportServer& srv, const QString& sufijo = QStringLiteral("500"));
/// Las marcas del tipo (xfc, xnc o xnd en "X") y el título `tipo`; el presupuesto deja `xfc` vacío.
void MarcasTipo(clsReportServer& srv, const QString& tipo);
/// El día, el mes y el año de la emisión (`xd`, `xm`, `xa`), el número de control (`lblnumero`) de la
/// fila actual y las marcas del tipo.
void CamposEncabezado(clsReportServer& srv, const Recordset& rs, const QString& tipo);
/// Las cuotas del comprobante: las filas de la cuenta corriente de su asiento y su día, por
/// vencimiento. Con dos o más: `lblcuotas` y `lblcuota1`, `lblcuota2`, ...; con menos, nada.
void CamposCuotas(clsReportServer& srv, qint64 asiento, const QDate& emision, const QString& simbolo);
/// El resumen de descuentos (`fdto`, `fdtom`, `fsindto`) sobre todas las filas; deja el cursor en la
/// primera.
void ResumenDescuentos(clsReportServer& srv, Recordset& rs);
/// Las copias de las reglas generales: 1, o 2, 3 o 4 por la opción de la instalación.
int Copias();

/// Los renglones del asiento de un comprobante (código, nombre, debe y haber, en orden de
/// renglón); con `fecha` válida, solo los de ese día.
Recordset RenglonesAsiento(qint64 asiento, const QDate& fecha = QDate());
/// Los campos numerados `asiento_nom`i y `asiento_imp`i de los renglones [desde, hasta) del
/// asiento, numerados desde 1.
void CamposAsiento(clsReportServer& srv, Recordset& renglones, int desde, int hasta);

// ---- la sección de trabajo del usuario

/// Mientras vive, la sección de artículos del usuario (SeccionUsuario) puede cambiarse para una
/// impresión; al terminar vuelve la del usuario, también si la lectura falló.
class SeccionDeTrabajo {
public:
    SeccionDeTrabajo();
    ~SeccionDeTrabajo();
    void Cambiar(const QVariant& seccion);
    SeccionDeTrabajo(const SeccionDeTrabajo&) = delete;
    SeccionDeTrabajo& operator=(const SeccionDeTrabajo&) = delete;

private:
    QString guardada_;
};

// ---- los pasos de un impreso que sigue aunque uno falle

/// Corre el paso; una falla va al registro de errores con la rutina, el paso y la clave del
/// comprobante, y el impreso sigue. Devuelve si el paso terminó bien.
bool Paso(const QString& rutina, const QString& paso, const QString& clave, const std::function<void()>& f);

// ---- la consulta del impreso

class ConsultaImpresion {
public:
    using Calculo = std::function<QVariant(const Recordset& fila)>;

    /// Una columna de la consulta con su nombre en el impreso.
    ConsultaImpresion& Sql(const QString& nombre, const QString& expresion);
    /// Columnas de una tabla que salen con su propio nombre ("c.tipooo_c AS tipooo_c").
    ConsultaImpresion& Columnas(const QString& alias, std::initializer_list<const char*> nombres);
    /// Una columna que se lee para las cuentas y no sale en el impreso.
    ConsultaImpresion& Auxiliar(const QString& nombre, const QString& expresion);
    /// Una columna calculada en el programa sobre la fila leída (un importe, o el tipo dado).
    ConsultaImpresion& Calculada(const QString& nombre, Calculo f, int tipo = Ado::adNumeric);
    /// Tablas y uniones (con sus valores, en el orden de los "?").
    ConsultaImpresion& Desde(const QString& texto, const QVariantList& valores = {});
    ConsultaImpresion& Donde(const QString& texto, const QVariantList& valores = {});
    ConsultaImpresion& Orden(const QString& texto);

    /// El texto SQL y sus valores.
    basLibros::Sql Texto() const;
    /// Lee y arma las filas del impreso. Con `columnaCopia`, cada fila sale `veces` veces: primero
    /// todas con 1 en esa columna (la primera), después todas con 2, ...
    Recordset Leer(const QString& columnaCopia = QString(), int veces = 1) const;

private:
    struct Columna {
        QString nombre;
        QString expresion;   // vacía: calculada
        Calculo calculo;
        int tipo = 0;
        bool sale = true;
    };
    std::vector<Columna> columnas_;
    basLibros::Sql desde_, donde_;
    QString orden_;
};

// ---- las filas de diseño de cada instalación

/// La impresión en curso de un comprobante guardado en pesos, tal como la ven las filas de diseño
/// de las instalaciones que imprimen en sus propios diseños, copias o puestos.
struct ImpresionVenta {
    clsReportServer& srv;
    Recordset& filas;
    QString tipo, letra;
    qint16 punto = 0;
    qint32 numero = 0;
    QString emision;
    Importe& cotizacion;
    qint16 iva = 0, cuotas = 0;
    bool previsualiza = true;
    int copias = 1;       // las de las reglas generales
    QString email;        // el de la parte
    bool generados = false;   // artículos de la corrida de intereses (código desde 999000000)
};
/// Las filas de diseño de las instalaciones: reciben la impresión cuando la instalación tiene una
/// opción de diseño (HayOpcionDeDiseno) y devuelven true si la atendieron (imprimiendo o no). Sin
/// filas instaladas, o si devuelven false, imprimen las reglas generales.
using FilasInstalacion = std::function<bool(ImpresionVenta&)>;
void SetFilasInstalacion(FilasInstalacion f);
const FilasInstalacion& FilasDeInstalacion();
/// ¿Tiene la instalación una opción de diseño de los comprobantes en pesos?
bool HayOpcionDeDiseno();

// ---- ayudas de las cuentas de una fila

/// ¿La columna de la fila tiene valor (no es Null)?
bool HayValor(const Recordset& fila, const char* columna);
/// El importe de una columna de la fila (Null = 0).
Importe ImporteDe(const Recordset& fila, const char* columna);
/// a / b con cuatro decimales; vacío si b es 0 o alguno es Null.
QVariant Cociente(const Recordset& fila, const char* a, const char* b);

} // namespace basImpresionComprobantes
