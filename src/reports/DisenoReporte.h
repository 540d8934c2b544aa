#pragma once
// Diseño de un reporte: las nueve secciones con sus controles, medidas en twips (1440 por
// pulgada), tal como se guarda en los archivos .rpx de la carpeta RPT (XML propio).
//
//   <Reporte nombre="Ventas" ancho="11906" alto="16838" margenIzq="567" margenDer="567"
//            margenSup="567" margenInf="567" papel="9" identificacion="302">
//     <Seccion nombre="PageHeader" alto="1200">
//       <Etiqueta nombre="lblEmpresa" x="0" y="0" ancho="6000" alto="300" tam="12" negrita="1">Empresa</Etiqueta>
//       <Campo nombre="fldfecha" x="8000" y="0" ancho="1500" alto="250" formato="dd/MM/yyyy"/>
//     </Seccion>
//     <Seccion nombre="GroupHeader1" alto="300" agrupar="Cuenta" repetir="1"/>
//     <Seccion nombre="Detail" alto="250">
//       <Campo nombre="fldImporte" campo="Importe" x="8000" y="0" ancho="1500" alto="250"
//              formato="##,###,##0.00" alineacion="derecha"/>
//     </Seccion>
//     <Seccion nombre="GroupFooter1" alto="300">
//       <Campo nombre="fldTotal" campo="Importe" suma="grupo" .../>
//       <Campo nombre="fldKilos" campo="Kilos" suma="grupo" sumaPor="Cereal" .../>
//       <Campo nombre="fldCereal" campo="Cereal" .../>   (el nombre de cada clase)
//     </Seccion>
//   </Reporte>
//
// Un `campo` que empieza con "=" es una expresión sobre la fila (ExpresionReporte.h): un diseño
// con una expresión no permitida no se carga.
// Controles: Etiqueta, Campo, Casilla, Imagen, CodigoBarras, SubReporte, Linea, Caja, Grafico.
// Secciones sin declarar existen igual, con alto 0. Una sección nombra con rutina="..." las
// rutinas públicas del reporte que corren en su evento (rutina="CARGARFOTO" en un detalle).
// `identificacion` es el valor con que un subdiseño elige el código de sus secciones (302, 707,
// ...; 0 o ausente = ninguno).
#include "core/base/Importe.h"
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

class Recordset;
class rptReporte;

namespace Reportes {

enum class TipoControl { Etiqueta, Campo, Casilla, Imagen, CodigoBarras, SubReporte, Linea, Caja, Grafico };
enum class Alineacion { Izquierda, Derecha, Centro };
/// Alcance de un campo que suma su columna.
enum class Suma { Ninguna, Grupo, Pagina, Reporte };

/// Una fila de un gráfico (lo que recibe el control gráfico del reporte).
struct FilaGrafico {
    QString etiqueta;
    Importe valor;
};

struct Control {
    QString Nombre;
    TipoControl Tipo = TipoControl::Etiqueta;
    int Left = 0, Top = 0, Width = 1440, Height = 250;   // twips
    QString Caption;        // etiquetas y códigos de barras
    QString Text;           // campos: lo que muestra
    int Value = 0;          // casillas: 1 tildada
    QString DataField;      // columna de los datos
    QString Formato;        // "##,###,##0.00", "dd/MM/yyyy", "00000000", ...
    Suma SumaTipo = Suma::Ninguna;
    QString SumaGrupo;      // sección de grupo cuyo corte reinicia la suma ("GroupHeader1"); vacía = el más interno
    /// Columna que nombra la clase de lo que el campo suma (la especie de unos kilos, el artículo de
    /// unas unidades): cantidades de clases distintas no se suman entre sí. En un pie de grupo o de
    /// reporte el campo da un total por clase (en el orden en que aparecen): la sección sale entera
    /// con la primera y, debajo, un renglón por cada otra con sus totales y los campos ligados del
    /// pie (los que nombran la clase, con la primera fila de cada una). Vacía = una sola suma.
    QString SumaPor;
    bool Visible = true;
    QString Fuente = QStringLiteral("DejaVu Sans");
    double Tamano = 8;      // puntos
    bool Negrita = false;
    bool Cursiva = false;
    Alineacion Alinear = Alineacion::Izquierda;
    QString Tag;
    QString ArchivoImagen;  // imagen cargada desde un archivo (relativa a la carpeta del programa)
    QImage Picture;
    QString Simbologia;     // códigos de barras: "I25", "C128", "C39", "EAN", "QR"
    int Grosor = 15;        // líneas y cajas, twips
    int X2 = 0, Y2 = 0;     // extremo de una línea (relativo a la sección)
    QString Subdiseno;      // subreportes: diseño por omisión (nombre en RPT)
    std::shared_ptr<rptReporte> Reporte;   // subreportes: el reporte que muestra
    std::vector<FilaGrafico> Grafico;
    int TipoGrafico = 1;
    QString ColumnaGrafico;       // gráficos: el rótulo de su columna de valores (el de la leyenda)
    bool LeyendaGrafico = false;  // gráficos: muestra la leyenda (la muestra de la barra y el rótulo)

    bool EsEtiqueta() const { return Tipo == TipoControl::Etiqueta; }
    bool EsCampo() const { return Tipo == TipoControl::Campo; }
    /// Lo que muestra: el título de etiquetas y códigos, el texto de campos.
    QString Mostrado() const;
};

enum IndiceSeccion : int {
    ReportHeader = 0, PageHeader, GroupHeader1, GroupHeader2, Detail, GroupFooter2, GroupFooter1,
    PageFooter, ReportFooter, CantidadSecciones
};

struct Seccion {
    QString Nombre;
    int Height = 0;         // twips; 0 no imprime la sección en esa ocasión
    bool Visible = true;
    int NewPage = 0;        // 0 nada, 1 antes, 2 después, 3 antes y después
    QString GroupBy;        // encabezados de grupo: columna que corta
    bool Repetir = false;   // encabezados de grupo: se repite en cada página mientras sigue el grupo
    /// Rutinas públicas del reporte que el diseño llama por nombre en el evento de la sección
    /// (atributo rutina="imprimircbarra", varias separadas por ","), después de las del objeto.
    QStringList Rutinas;
    std::vector<Control> Controles;

    /// Control por nombre sin distinguir mayúsculas; nullptr si no está.
    Control* Buscar(const QString& nombre);
    const Control* Buscar(const QString& nombre) const;
    /// Igual que Buscar pero lanza el error de elemento inexistente (3265).
    Control& Item(const QString& nombre);
    bool Quitar(const QString& nombre);
};

struct Diseno {
    QString Nombre;
    int Ancho = 11906, Alto = 16838;                    // A4 en twips
    int MargenIzq = 567, MargenDer = 567, MargenSup = 567, MargenInf = 567;
    int Papel = 0;          // número de papel de la impresora (0 = el del diseño)
    int Identificacion = 0; // subdiseños: elige el código de sus secciones (0 = ninguno)
    std::array<Seccion, CantidadSecciones> Secciones;

    Diseno();
    Seccion& Sec(IndiceSeccion i) { return Secciones[size_t(i)]; }
    const Seccion& Sec(IndiceSeccion i) const { return Secciones[size_t(i)]; }
    /// Sección por nombre ("PageHeader", ...) sin distinguir mayúsculas; lanza 3265 si no existe.
    Seccion& Sec(const QString& nombre);
    /// Busca un control en todas las secciones.
    Control* Buscar(const QString& nombre);
    const Control* Buscar(const QString& nombre) const;

    /// Lee un diseño; lanza ErrorErp con un texto claro si el archivo no está o no es un diseño.
    static Diseno Cargar(const QString& ruta);
    static Diseno DesdeXml(const QByteArray& xml, const QString& origen = QString());
    QByteArray AXml() const;
    void Guardar(const QString& ruta) const;
    /// Borrador de un listado con una columna por campo de los datos (para dibujar diseños nuevos).
    static Diseno Borrador(const Recordset& rs, const QString& titulo);
};

QString NombreSeccion(IndiceSeccion i);
QString NombreTipo(TipoControl t);

} // namespace Reportes
