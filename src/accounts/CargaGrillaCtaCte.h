#pragma once
// CargaGrillaCtaCte: la grilla del resumen de la ventana "Cuenta Corriente" cargada desde el recordset
// del resumen, con el saldo corrido. Los títulos, las columnas ocultas y los textos de las celdas son
// los de basFunciones::Sn_CargarGrilla (importes "##,###,##0.00", lógicos -1/0, fechas dd/MM/yyyy) y
// la grilla queda en su última fila, como después de esa carga. El saldo corrido y los totales salen
// de una sola pasada sobre las filas leídas.
//
// Una cuenta grande no se escribe entera de una vez: la grilla tiene todas sus filas, pero cada una
// recibe sus textos cuando se va a dibujar (la primera pantalla enseguida, las demás al desplazarse)
// o cuando el programa queda libre (de a tandas). Quien recorre la grilla (búsquedas, impresión) llama
// antes a Completar; quien lee una fila, a Asegurar.
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class Grilla;

class CargaGrillaCtaCte : public QObject {
    Q_OBJECT
public:
    explicit CargaGrillaCtaCte(Grilla& g);
    ~CargaGrillaCtaCte() override;

    /// Cómo se corre el saldo: desde `inicial`, Debe - Haber de cada fila; lo que vence después
    /// (columna de vencimiento con fecha y AVencer 1) va a "a vencer"; con `convenios`, las filas de
    /// convenio (Convenio verdadero) también al saldo de convenios.
    struct Corrida {
        Importe inicial;
        QString columnaVencimiento = QStringLiteral("Vencimiento");
        bool convenios = false;
    };
    struct Saldos {
        Importe final, aVencer, convenios;
    };

    /// Deja la grilla solo con la fila de títulos.
    void Vaciar();
    /// Carga las filas (las `ocultas` con ancho 0) y devuelve los saldos de la corrida. Con `orden`,
    /// la fila k de la grilla es la fila orden[k] del recordset (las posiciones desde 0; un resumen
    /// leído sin ORDER BY y ordenado en memoria); sin él, el orden leído.
    Saldos Cargar(Recordset rs, const QString& ocultas, const Corrida& c, const std::vector<int>* orden = nullptr);
    /// El recordset cargado.
    const Recordset& Datos() const { return rs_; }
    /// Escribe las filas de la grilla de `desde` a `hasta` que todavía no tienen sus textos.
    void Asegurar(int desde, int hasta);
    /// Escribe todas las que faltan.
    void Completar();
    /// Filas de datos ya escritas.
    int Escritas() const { return escritas_; }

    /// Las columnas de importes de los resúmenes por su nombre (Debe, Haber, Saldo, Importe, SaldoIni,
    /// SaldoConv): se muestran "##,###,##0.00" aunque el motor no diga su tipo.
    static bool EsImporteCarga(const QString& columna);
    /// Hasta esta cantidad de filas la grilla se escribe entera al cargar.
    static constexpr int FilasDeUnaVez = 2000;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void EscribirFila(int k);
    /// La fila del recordset (desde 0) de la fila de datos k de la grilla.
    int Posicion(int k) const { return orden_.empty() ? k : orden_[size_t(k)]; }
    void Tanda();

    Grilla& g_;
    Recordset rs_;
    std::vector<int> orden_;
    std::vector<char> importe_, logico_;
    std::vector<Importe> saldos_;
    int colSaldo_ = -1;
    std::vector<char> escrita_;
    int escritas_ = 0;
    int siguiente_ = 0;
    QTimer tanda_;
};
