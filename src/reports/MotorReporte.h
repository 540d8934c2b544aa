#pragma once
// El motor de reportes: recorre los datos y arma las páginas de un diseño.
//
// Reglas que las rutinas de sección pueden dar por ciertas:
//  - Orden por página: encabezado de página; por fila, los encabezados de grupo que abren
//    (GroupHeader1 y después GroupHeader2), el detalle, y los pies de grupo que cierran
//    (GroupFooter2 y después GroupFooter1); al final de la página, el pie de página. El
//    encabezado de reporte va arriba de la primera página y el pie de reporte después del
//    último pie de grupo.
//  - Cursor de los datos durante cada evento: en el encabezado de reporte, de página, de grupo
//    y en el detalle está en la fila que se imprime (la próxima fila de la página en el
//    encabezado de página). En los pies de grupo ya avanzó a la fila siguiente (EOF al
//    terminar los datos): una rutina de pie que retrocede una fila lee la última fila del
//    grupo. En el pie de página está en la próxima fila por imprimir (EOF cuando ya se
//    imprimieron todas). En el pie de reporte está en EOF. Un encabezado de grupo que se
//    repite en una página nueva ve la primera fila de su grupo, el que sigue abierto (sus campos
//    y el cursor, como cuando el grupo abrió), también cuando la página la abrió el pie del
//    grupo. El encabezado de una página que abrió un pie (de grupo o del reporte) ve la última
//    fila impresa, la del grupo que ese pie cierra. Así el total de un grupo nunca sale debajo
//    de la clave del grupo siguiente, y con datos ninguno de los dos ve EOF.
//  - Lo que una rutina haga con el cursor no cambia lo que el motor imprime después: al volver
//    de cada evento el motor repone el cursor en su propia posición. Cada fila se imprime una
//    sola vez.
//  - Los controles y las secciones conservan lo que una rutina les puso (texto, visible, alto,
//    tope, fuente, ...) para el resto de la corrida: un contador en un control avanza de
//    página en página. Solo los campos ligados a una columna se vuelven a llenar antes de
//    cada evento (los campos de los pies, con la última fila del grupo), y los campos que
//    suman reciben la suma de su alcance.
//  - Una sección se imprime después de su evento, con el alto que tenga entonces: alto 0 o
//    invisible no imprime nada en esa ocasión. Crece hasta el pie de sus subreportes visibles
//    (tope más alto del control) cuando pasan de su alto. Nueva página 1 (o 3) empieza una
//    página antes de la sección si la página ya tiene algo debajo de los encabezados; 2 (o 3)
//    después.
//  - Un campo que suma con `SumaPor` (DisenoReporte.h) acumula una suma por clase (el valor de esa
//    columna en cada fila). Si su pie de grupo o de reporte junta más de una clase, se imprime
//    entero con la primera y, debajo, un renglón por cada otra con solo esos campos y los campos
//    ligados del pie (sin suma), que muestran la primera fila de la clase: cada renglón con el alto
//    de esos controles, con salto de página si no entra. El evento de la sección corre una vez.
//  - Una falla de una rutina detiene la corrida y sube a quien pidió el reporte.
#include "DisenoReporte.h"
#include "PaginasReporte.h"
#include "core/datos/Recordset.h"
#include <QVariant>
#include <QStringList>
#include <map>
#include <vector>

namespace Reportes {

/// Texto de un valor con un formato de los reportes ("##,###,##0.00", "#,##0.00", "00000000",
/// "##0.00%", "dd/MM/yyyy", ...). Sin formato: números como texto simple, fechas "dd/MM/yyyy".
QString Formatear(const QVariant& valor, const QString& formato = QString());
/// Número de un texto de un control: sin las ",", el número del principio (vacío = 0).
Importe NumeroDeTexto(const QString& texto);

/// Lo que el motor pide al reporte mientras arma las páginas.
class EventosMotor {
public:
    virtual ~EventosMotor() = default;
    /// El evento de formato de una sección (antes de imprimirla).
    virtual void Formatear(IndiceSeccion) {}
    /// Arma las páginas de un subreporte (sin cortes de página); false si no hay nada que mostrar.
    virtual bool Subreporte(Control&, DocumentoPaginas&) { return false; }
};

class MotorReporte {
public:
    MotorReporte(Diseno& diseno, Recordset datos, EventosMotor* eventos);
    /// Arma todas las páginas. `sinCortes` = una sola página tan alta como haga falta, sin
    /// encabezado ni pie de página (subreportes).
    DocumentoPaginas Ejecutar(bool sinCortes = false);
    /// Número de la página que se arma (1 en la primera).
    int PaginaActual() const { return pagina_; }
    /// ¿El encabezado de grupo que se formatea se repite en una página nueva (el grupo ya venía
    /// de la página anterior)? Falso cuando el grupo abre con su primera fila.
    bool Repitiendo() const { return repitiendo_; }

private:
    void Posicionar(qint64 fila);
    void Ligar(IndiceSeccion s, qint64 fila);
    void Evento(IndiceSeccion s, qint64 filaCursor, qint64 filaCampos);
    void Imprimir(IndiceSeccion s);
    /// Corta la página antes de poner `alto` twips si no entran (o si quedó un salto pendiente).
    void Ubicar(int alto, bool antes);
    /// Las clases de las sumas por clase de la sección, en el orden en que aparecieron, cada una con
    /// su primera fila.
    std::vector<std::pair<QString, qint64>> Clases(const Seccion& s) const;
    /// Pone en los campos por clase de la sección su total de la clase y en los campos ligados (sin
    /// suma), los valores de la primera fila de la clase.
    void MostrarClase(IndiceSeccion s, const QString& clase, qint64 fila);
    /// Alto con que se imprime la sección: el suyo, o hasta el pie de sus subreportes visibles.
    static int AltoImpreso(const Seccion& s);
    void Emitir(Seccion& sec, int y);
    void NuevaPagina();
    void TerminarPagina();
    QVariant Clave(int grupo) const;
    bool GrupoDefinido(int grupo) const;
    void Acumular(bool pagina);
    QString ClaveSuma(const Seccion& s, const Control& c) const;
    IndiceSeccion GrupoDeSuma(IndiceSeccion s, const Control& c) const;

    Diseno& d_;
    Recordset rs_;
    EventosMotor* ev_;
    DocumentoPaginas doc_;
    bool sinCortes_ = false;
    qint64 n_ = 0;
    qint64 pos_ = 1;            // próxima fila a imprimir (1..n_, n_+1 = EOF)
    int pagina_ = 0;
    int y_ = 0;
    int cuerpo_ = 0;            // primera posición debajo de los encabezados de la página
    bool paginaAbierta_ = false;
    bool saltoPendiente_ = false;
    bool enPie_ = false;        // se imprime un pie: la fila siguiente ya no es del grupo que cierra
    bool abierto_[3] = {false, false, false};
    bool repitiendo_ = false;
    int encabezando_ = 0;       // grupo cuyo encabezado se está ubicando
    QVariant clave_[3];
    qint64 inicio_[3] = {0, 0, 0};   // la primera fila de cada grupo abierto
    std::map<QString, Importe> sumas_;
    /// Las sumas por clase de cada campo con `SumaPor`, en el orden en que aparecieron las clases.
    struct SumaDeClase {
        QString clase;
        Importe suma;
        qint64 fila = 0;   // la primera fila de la clase
    };
    std::map<QString, std::vector<SumaDeClase>> porClase_;
};

} // namespace Reportes
