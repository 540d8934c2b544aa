#pragma once
// Form1: la ventana de herramientas del desarrollador. Un tablero de botones que cargan desde
// planillas el catálogo de artículos, los maestros, las partes, las filas de IVA y los totales de
// comprobantes de una instalación, y copian los movimientos de cuenta corriente del sistema que se
// usaba antes; además unas rutinas sueltas (DELAY, el dado, la cuenta de socios jóvenes).
//
// No tiene ítem de menú: se abre por su nombre desde la caja de comandos de las utilidades
// ("Sistema" › "Herramientas"), con el derecho de mnuHerramientas. La entrega de comprobantes
// puede cargarla sin mostrarla para usar su control de transferencias Inet1.
//
// Cada carga corre en la ventana de progreso del programa, en una sola transacción: o entra la
// planilla entera o la empresa queda como estaba ("Cancelar" deshace todo). Una celda mala la
// detiene con "Planilla <archivo>, fila N, columna C: <motivo>".
//
// Los botones cuya tarea arma otro módulo (arreglos de datos, facturas desde el controlador
// fiscal, coordenadas, envío de clientes a la web) se enchufan con RegistrarBoton; mientras nadie
// los registre quedan deshabilitados.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QDate>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

class Grilla;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QGroupBox;
class TransferenciaInet;
class PlanillaImportacion;
class Progreso;

class Form1 : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* ItemMenu = "mnuHerramientas";
    explicit Form1(QWidget* padre = nullptr);

    // ---- controles
    QLineEdit* Ruta = nullptr;
    Grilla* Fg1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lbl = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    TransferenciaInet* Inet1 = nullptr;
    /// CommandN (1 a 37).
    QPushButton* Command(int n) const;

    /// El nombre del último estado de Inet1 ("icConnecting", ...).
    static QString EstadoInet;

    /// Espera `Valor` segundos atendiendo las ventanas (con el reloj del programa).
    static void DELAY(double Valor);

    /// Tarea de un botón que arma otro módulo.
    using TareaBoton = std::function<void(Form1&)>;
    static void RegistrarBoton(int numero, TareaBoton tarea);

    /// Corre una carga desde la planilla de Ruta: ventana de progreso, una transacción, "fin!!!"
    /// (o `fin`) al terminar; el avance va en `renglon` (Label1 si es nulo). Un libro que no se puede
    /// leer es un aviso sin número de error y no se graba nada. "Cancelar" deshace todo y lo dice
    /// (`cancelada`, o CargaCancelada). Devuelve true si la carga se grabó.
    bool CorrerPlanilla(const QString& titulo,
                        const std::function<void(const PlanillaImportacion&, Progreso&, const std::function<void(const QString&)>&)>& carga,
                        const QString& fin = QStringLiteral("fin!!!"), QLabel* renglon = nullptr, const QString& cancelada = QString());
    /// Lo que dice una carga cancelada, y la de precios (botón 37).
    static const QString CargaCancelada;
    static const QString PreciosCancelados;

    // ---- botones propios
    void ElegirPlanilla();   // Command24 "..."
    void Command2_Click();   // socios jóvenes por titular
    void Command23_Click();  // consulta de margen por marca
    void Command31_Click();  // "Whatsapp": valores de prueba de la entrega
    int Command33_Click();   // "Randomize": el dado (devuelve lo que mostró)
    void Inet1_StateChanged(int estado);

    /// La consulta de margen por marca de `Command23`: por artículo de la sección 2 (salvo la línea
    /// 34), las cantidades, ventas y costos de FC menos NC y de los movimientos internos PS menos PE
    /// del período, sin los renglones anulados; por marca y código.
    static Recordset MargenPorMarca(const QDate& desde, const QDate& hasta);

    // ---- rutinas públicas que arman otros archivos de las herramientas
    static QString InsertCliApi(const QString& TxtParamsJson);                       // ClientesApi
    static Importe Ajuste_Redondeo(Importe Tic_total, Importe Tic_iva, Importe Tic_ImpInt, Importe Tic_gravado,
                                   Importe Tic_Exento);                              // RehaceComprobantes
    static void EdtaImportes(qint32& T_numero, Importe& T_iva, Importe& T_iva21, Importe& T_iva10, Importe& T_gravado,
                             Importe& T_grav21, Importe& T_grav10, Importe& T_ImpInt, Importe& T_TasaVial, Importe& T_Exento,
                             Importe& T_total, QString& X_TIPOOO, QString& x_LETRAA, qint16& x_Sucurs, qint32& x_Numero);
    static bool ImportarCoordenadas(const QString& strArchivo);                      // Geodesia
    static Importe DistanciaGeodesica(Importe lat1, Importe long1, Importe lat2, Importe long2);
    static Importe ArcoSeno(Importe X);
    static Importe ArcoCoseno(Importe X);
    static double ArcCos(double Angle);

private:
    void Armar();
    void Pulsado(int n);
    std::map<int, QPushButton*> botones_;
};
