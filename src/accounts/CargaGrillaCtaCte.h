#pragma once
// CargaGrillaCtaCte: la grilla del resumen de la ventana "Cuenta Corriente" cargada con el saldo
// corrido. Los títulos, las columnas ocultas y los textos de las celdas son los de
// basFunciones::Sn_CargarGrilla (importes "##,###,##0.00", lógicos -1/0, fechas dd/MM/yyyy) y la
// grilla queda en su última fila, como después de esa carga. El saldo corrido y los totales salen de
// una sola pasada.
//
// Una cuenta grande no se escribe entera de una vez: la grilla tiene todas sus filas, pero cada una
// recibe sus textos cuando se va a dibujar (la primera pantalla enseguida, las demás al desplazarse).
// Quien recorre la grilla (búsquedas, impresión) llama antes a Completar; quien lee una fila, a
// Asegurar. Dos formas de carga:
//  - Cargar: con el recordset del resumen ya leído; lo que falta se escribe además de a tandas cuando
//    el programa queda libre.
//  - CargarPorClaves: con la consulta del resumen (sin ORDER BY), que se lee por partes. Primero una
//    suma (cuántas filas, el saldo final, lo que vence después, los convenios) y las últimas filas
//    completas en su orden (la grilla abre en la última): su saldo corrido se cuenta hacia atrás desde
//    el final. Así la primera pantalla no depende de cuántas filas tenga la cuenta. Apenas se dibujó,
//    en otro hilo, las columnas del orden y de los saldos de todas las filas (ordenadas en memoria con
//    las claves de basLecturasCtaCte::OrdenEnMemoria): el saldo corrido de cada fila y su ctacteid,
//    con los que se leen las filas completas de las demás al desplazarse. Quien necesita una fila que
//    no está entre las últimas espera esas claves. Completar lee de una vez las que faltan. La suma
//    puede salir de los totales guardados de la parte (clsCtaCte::FilasFueraDeTotales): entonces las
//    claves se leen siempre y, al llegar, sus cifras confirman las de la primera pantalla o las
//    reemplazan (con la grilla entera).
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "core/datos/basConexiones.h"
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class Grilla;

class CargaGrillaCtaCte : public QObject {
    Q_OBJECT
public:
    explicit CargaGrillaCtaCte(Grilla& g);
    ~CargaGrillaCtaCte() override;

    /// Cómo se corre el saldo: desde el inicial (`inicial` o, con `inicialDeLasFilas`, el SaldoIni de
    /// las filas), Debe - Haber de cada fila; lo que vence después (columna de vencimiento con fecha y
    /// AVencer 1) va a "a vencer"; con `convenios`, las filas de convenio (Convenio verdadero) también
    /// al saldo de convenios, que empieza en el SaldoConv de las filas.
    struct Corrida {
        Importe inicial;
        bool inicialDeLasFilas = false;
        QString columnaVencimiento = QStringLiteral("Vencimiento");
        bool convenios = false;
    };
    struct Saldos {
        Importe inicial, final, aVencer, convenios;
    };

    /// Deja la grilla solo con la fila de títulos.
    void Vaciar();
    /// Carga las filas leídas (las `ocultas` con ancho 0) y devuelve los saldos de la corrida. Con
    /// `orden`, la fila k de la grilla es la fila orden[k] del recordset (las posiciones desde 0); sin
    /// él, el orden leído.
    Saldos Cargar(Recordset rs, const QString& ocultas, const Corrida& c, const std::vector<int>* orden = nullptr);
    /// La consulta de las filas completas de unos ctacteid (la misma disposición que la del resumen).
    using ConsultaPorIds = std::function<basLecturasCtaCte::Sql(const QList<qint64>& ids)>;
    /// De dónde salen las cifras de la primera pantalla de CargarPorClaves.
    struct Cifras {
        /// Las mismas filas del resumen con solo las columnas que se suman (vacía: las del resumen).
        basLecturasCtaCte::Sql sumas;
        /// Las cifras ya armadas (Filas, Movimiento y AVencer en diezmilésimos, SaldoIni), de los
        /// totales guardados de la parte; vacía: SqlCifras de `sumas`.
        basLecturasCtaCte::Sql armadas;
        /// Cuando el SaldoIni de las filas salió de los totales guardados: la consulta que lo suma de
        /// las filas (en diezmilésimos), con la que la lectura de las claves corre el saldo.
        basLecturasCtaCte::Sql inicial;
        /// ¿Salió algo de los totales guardados? Entonces las claves de todas las filas se leen
        /// siempre, y sus cifras corrigen la primera pantalla si no coinciden.
        bool Guardadas() const { return !armadas.texto.isEmpty() || !inicial.texto.isEmpty(); }
    };
    /// Carga la consulta `resumen` (sin ORDER BY) por partes, en el orden `orden`: las filas completas
    /// se leen con `porIds` (o, muchas a la vez, con `resumen` entera). Sin filas no carga nada y no
    /// devuelve valor (quien llama lee el resumen vacío como siempre). Cuando llegan las claves de
    /// todas las filas (leídas aparte), si su cantidad o sus saldos no son los de la primera pantalla
    /// (la cuenta cambió entre las lecturas, o los totales guardados no estaban al día) la grilla toma
    /// las de las claves y avisa las cifras nuevas a AlCorregir.
    std::optional<Saldos> CargarPorClaves(const basLecturasCtaCte::Sql& resumen, const Cifras& cifras, ConsultaPorIds porIds,
                                          const QString& ocultas, const Corrida& c, const basLecturasCtaCte::Orden& orden);
    /// Quién muestra las cifras cuando las claves las corrigen.
    void AlCorregir(std::function<void(const Saldos&)> f) { alCorregir_ = std::move(f); }
    /// La suma de las cifras de las filas de `filas` (Filas, Movimiento y AVencer en diezmilésimos,
    /// SaldoIni; con convenios, Convenios y SaldoConv).
    static basLecturasCtaCte::Sql SqlCifras(const basLecturasCtaCte::Sql& filas, const Corrida& c);
    /// En el orden por fecha, las últimas FilasDeUnaVez filas de `resumen` por su fecha (de la última
    /// para atrás; Fecha, ctacteid, Haber, Numero).
    static basLecturasCtaCte::Sql SqlUltimasPorFecha(const basLecturasCtaCte::Sql& resumen);
    /// Escribe las filas de la grilla de `desde` a `hasta` que todavía no tienen sus textos.
    void Asegurar(int desde, int hasta);
    /// Escribe todas las que faltan.
    void Completar();
    /// Filas de datos ya escritas.
    int Escritas() const { return escritas_; }

    /// Hasta esta cantidad de filas la grilla se escribe entera al cargar.
    static constexpr int FilasDeUnaVez = 2000;
    /// Las últimas filas que la carga por partes lee completas antes de mostrar la grilla.
    static constexpr int FilasFinales = 300;
    /// Las columnas de importes de los resúmenes por su nombre (Debe, Haber, Saldo, Importe, SaldoIni,
    /// SaldoConv): se muestran "##,###,##0.00" aunque el motor no diga su tipo.
    static bool EsImporteCarga(const QString& columna);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    /// Dónde están los valores de una fila de la grilla: un recordset leído y su posición.
    struct Ubicacion {
        int lote = -1;
        int fila = 0;
    };
    /// Las claves de todas las filas en su orden: el ctacteid y el saldo corrido de cada una, y las
    /// cifras de la corrida.
    struct Claves {
        std::vector<qint64> ids;
        QHash<qint64, int> filaDeId;
        std::vector<Importe> saldos;
        Saldos cifras;
    };
    /// Lo que deja el hilo que lee las claves.
    struct LecturaClaves;
    /// Los ctacteid de las últimas FilasDeUnaVez filas (todas, si son menos), de la última para atrás.
    static std::vector<qint64> UltimasClaves(const basLecturasCtaCte::Sql& resumen, const basLecturasCtaCte::Orden& orden);
    /// `inicial`: la consulta del saldo inicial en diezmilésimos (vacía: el SaldoIni de las filas).
    static Claves LeerClaves(const basLecturasCtaCte::Sql& resumen, const basLecturasCtaCte::Sql& inicial, const Corrida& c,
                             const basLecturasCtaCte::Orden& orden, const basConexiones::Interruptor& corte);
    /// Los saldos de la corrida sobre las filas de `rs` en el orden `orden` (vacío: el leído); con
    /// `saldos`, el saldo corrido de cada fila.
    static Saldos CorrerFilas(Recordset& rs, const Corrida& c, const std::vector<int>& orden, std::vector<Importe>* saldos);
    void Estructura(const Recordset& rs, const QString& ocultas);
    Saldos Correr(Recordset& rs, const Corrida& c);
    /// Empieza a leer las claves (en otro hilo si se puede).
    void EmpezarClaves(const basLecturasCtaCte::Sql& inicial, const Corrida& c, const basLecturasCtaCte::Orden& orden);
    /// Empieza las claves que esperaban la primera pantalla, si las hay.
    void EmpezarPendientes();
    /// ¿Hay claves por leer o leyéndose?
    bool ClavesPorLlegar() const { return claves_ || clavesPendientes_; }
    /// Espera las claves (si se están leyendo; si esperaban la primera pantalla, las empieza) y las
    /// toma; si sus cifras no son las mostradas, la grilla toma sus filas y sus saldos.
    void EsperarClaves();
    /// Toma las claves si ya llegaron (con el programa libre).
    void Vigilar();
    /// Escribe todas las filas que faltan de las ya leídas.
    void EscribirTodas();
    /// Corta la lectura de las claves y la olvida.
    void CortarClaves();
    /// Ubica por su ctacteid las filas del recordset leído número `l`.
    void Ubicar(int l);
    void Mostrar(int n);
    /// Lee (por ctacteid) las filas completas de esas filas de datos de la grilla.
    void Leer(const std::vector<int>& filas);
    /// Lo mismo, con los ctacteid de esas filas ya conocidos.
    void LeerPorIds(const std::vector<int>& filas);
    /// ¿Se puede leer en otro hilo? (Desde el de las ventanas, sin transacción abierta.)
    static bool LeerEnOtroHilo();
    /// La consulta leída en otro hilo, con su propia conexión (o al pedir el resultado, si no se puede).
    static std::future<Recordset> LeerAparte(const QString& sql, const QVariantList& valores);
    void EscribirFila(int k);
    void Tanda();
    int Posicion(int k) const { return orden_.empty() ? k : orden_[size_t(k)]; }

    Grilla& g_;
    std::vector<Recordset> lotes_;   // las filas leídas (el resumen entero, o de a partes)
    std::vector<Ubicacion> ubicacion_;   // por fila de datos de la grilla
    std::vector<int> orden_;
    std::vector<char> importe_, logico_;
    std::vector<Importe> saldos_;
    int colSaldo_ = -1;
    std::vector<char> escrita_;
    int escritas_ = 0;
    int siguiente_ = 0;
    QTimer tanda_;
    // la lectura por partes
    basLecturasCtaCte::Sql resumen_;
    ConsultaPorIds porIds_;
    std::vector<qint64> ids_;   // el ctacteid de cada fila de datos de la grilla
    QHash<qint64, int> filaDeId_;
    std::shared_ptr<LecturaClaves> claves_;   // la lectura de las claves en curso (o sin tomar)
    /// Las claves que se van a leer cuando la grilla haya dibujado su primera pantalla.
    struct PedidoClaves {
        basLecturasCtaCte::Sql inicial;
        Corrida corrida;
        basLecturasCtaCte::Orden orden;
    };
    std::optional<PedidoClaves> clavesPendientes_;
    QTimer arranque_;   // empieza las claves pendientes con el programa libre, después del dibujo
    std::future<void> hilo_;   // la lectura de las claves, en un hilo de lecturas
    Saldos cifras_;   // las cifras mostradas de la carga por partes
    QTimer vigia_;    // mira si llegaron las claves
    std::function<void(const Saldos&)> alCorregir_;
};
