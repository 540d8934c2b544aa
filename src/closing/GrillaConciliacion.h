#pragma once
// GrillaConciliacion: la grilla de los renglones de banco de una conciliación con su saldo corrido.
// La usan la conciliación manual (FrmConciliacionBanco) y la de los medios de cobranza.
//
// Columnas: 0 id del renglón (oculta), 1 Fecha, 2 Cliente, 3 nrocheque, 4 Fvto, 5 Debe, 6 Haber,
// 7 Saldo (el corrido), 8 la marca (casilla: marcada "1" = todavía no está en el extracto, "0" =
// conciliado), 9 SubGrupo (lista desplegable "...|NUEVO|BORRAR"), 10 NroAsiento. Los importes se
// guardan en la celda con punto decimal y se muestran con el formato "##,###,##0.00". Las fechas
// (1 y 4) escritas se leen enteras al dejar la celda (CeldasFecha::Validar): una que no existe se dice
// y la celda sigue con la que tenía; una buena queda "dd/MM/yyyy".
//
// El saldo corrido: desde el saldo del último cierre, cada renglón conciliado suma Debe - Haber y
// muestra el saldo alcanzado; los pendientes quedan sin saldo. El saldo técnico es el último.
//
// Teclas: F11 pide un valor y lo busca en la columna actual desde la primera fila (sin distinguir
// mayúsculas; en Debe y Haber sin las comas); F3 busca el mismo desde la fila siguiente y da la
// vuelta. Sin coincidencia: "No se encuentra el valor ingresado".
#include "core/base/Importe.h"
#include "core/datos/Recordset.h"
#include "platform/Grilla.h"
#include <vector>

class GrillaConciliacion : public Grilla {
    Q_OBJECT
public:
    enum Columna : int { ColId = 0, ColFecha, ColCliente, ColCheque, ColVto, ColDebe, ColHaber, ColSaldo, ColMarca, ColSubGrupo, ColAsiento, Columnas };
    /// El número de cheque de las filas de los comprobantes de corredores.
    static inline const QString Cereales = QStringLiteral("***Cereales");

    explicit GrillaConciliacion(QWidget* padre = nullptr);

    /// Carga las filas (las columnas de clsCajas::getMovimientosBancarios): el estado 1 queda
    /// marcado, los demás conciliados; arma la lista de subgrupos y recalcula desde `saldoInicial`.
    void Cargar(Recordset rs, const Importe& saldoInicial);
    /// Recalcula el saldo corrido y el técnico desde el saldo inicial.
    void Recalcular();
    Importe SaldoInicial() const { return saldoInicial_; }
    void SetSaldoInicial(const Importe& s) { saldoInicial_ = s; }
    Importe SaldoTecnico() const { return saldoTecnico_; }

    /// ¿La fila está pendiente (marca distinta de 0)?
    bool Pendiente(int fila) const;
    void SetPendiente(int fila, bool pendiente);
    /// La marca de la fila normalizada a "1" o "0" (lo que deja un clic en la casilla) y recalcula.
    void ClicMarca(int fila);
    /// Da vuelta la marca de la fila y recalcula (doble clic).
    void InvertirMarca(int fila);
    /// Ordena por el id (el orden de carga) o por la marca, y recalcula.
    void OrdenarPorFecha();
    void OrdenarPorConciliado();

    qint64 Id(int fila) const;
    Importe Debe(int fila) const;
    Importe Haber(int fila) const;
    QDate Fecha(int fila) const;
    QDate Vencimiento(int fila) const;
    bool EsCereal(int fila) const;

    /// La lista de subgrupos de la columna 9: los de las filas (cada uno una vez, sin distinguir
    /// mayúsculas) y "NUEVO" y "BORRAR".
    QString ListaSubGrupos() const { return ColComboList(ColSubGrupo); }

    /// Las cuatro listas de ids de un guardado: pendientes y conciliados, de banco y de corredores.
    struct Listas {
        std::vector<qint64> conciliados, pendientes, conCereal, pendientesCereal;
    };
    /// Agrega la fila a la lista que le toca.
    void AgregarALista(int fila, Listas& l) const;

    // ---- manejadores (los eventos; las pruebas los llaman igual)
    void KeyDownGrilla(int& tecla, int shift);
    /// F11: pide el valor y lo busca; F3: sigue buscando.
    void Buscar(bool siguiente);
    void AfterEditGrilla(int fila, int col);

signals:
    /// El saldo técnico cambió (después de cada recálculo).
    void Recalculado();

private:
    bool Coincide(int fila, int col, const QString& buscado) const;
    Importe saldoInicial_;
    Importe saldoTecnico_;
    QString buscado_;
};
