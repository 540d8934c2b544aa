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
//  - CargarPorClaves: con la consulta del resumen (sin ORDER BY), que se lee por partes: primero solo
//    las columnas del orden y de los saldos de todas las filas (se ordenan en memoria con las claves
//    de basLecturasCtaCte::OrdenEnMemoria), después las filas completas de las que se van a ver, por
//    su ctacteid. Completar lee de una vez las que faltan.
#include "accounts/basLecturasCtaCte.h"
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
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
    /// Carga la consulta `resumen` (sin ORDER BY) por partes, en el orden `orden`: las filas completas
    /// se leen con `porIds` (o, muchas a la vez, con `resumen` entera). Sin filas no carga nada y no
    /// devuelve valor (quien llama lee el resumen vacío como siempre).
    std::optional<Saldos> CargarPorClaves(const basLecturasCtaCte::Sql& resumen, ConsultaPorIds porIds, const QString& ocultas,
                                          const Corrida& c, const basLecturasCtaCte::Orden& orden);
    /// Escribe las filas de la grilla de `desde` a `hasta` que todavía no tienen sus textos.
    void Asegurar(int desde, int hasta);
    /// Escribe todas las que faltan.
    void Completar();
    /// Filas de datos ya escritas.
    int Escritas() const { return escritas_; }

    /// Hasta esta cantidad de filas la grilla se escribe entera al cargar.
    static constexpr int FilasDeUnaVez = 2000;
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
    void Estructura(const Recordset& rs, const QString& ocultas);
    Saldos Correr(Recordset& rs, const Corrida& c);
    void Mostrar(int n);
    /// Lee (por ctacteid) las filas completas de esas filas de datos de la grilla.
    void Leer(const std::vector<int>& filas);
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
};
