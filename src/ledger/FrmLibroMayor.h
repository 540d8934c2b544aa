#pragma once
// FrmLibroMayor ("Libro Mayor", ítem "Mayor de Cuentas" de Contabilidad, mnuMayorCuentas).
//
// Arriba el período, la sección (PrefijosSecciones, "-- T O D O S --" = 0) y, con la contabilidad
// de costos (ContabilidadCostos = 1 o InstContabilidadCostos), el establecimiento y el lote (9999 =
// todos; sin ella quedan ocultos y en "todos"). Las cuentas, en tres solapas: "Una Cuenta"
// (TxtData 0; vacía = todas), "Rango de Cuentas" (TxtData 1 y 2) y "Varias Cuentas" (TxtData 3,
// "Agregar" y la lista "Selección"; Supr quita la elegida). Toda tecla en un cuadro de cuenta abre
// la búsqueda del plan por nombre con esa tecla (la tecla no se escribe); Retroceso o Supr lo
// vacían. La cuenta elegida muestra su nombre y guarda su id en el Tag; en el rango, el código y
// el nombre, y el código en el Tag.
//
// Casillas: 0 "Ampliado", 1 "Globalizado", 2 "Agrupar por cliente" ("Solo Cobranzas" con
// InstMayorSoloCobranzas), 3 "Ordenar por cliente", 4 "Unificado", 5 "Dolares", 6 "Resumen por
// Establecimiento y Lote". "Imprimir" pide clsContabilidad::GetMayorCuentas (o GetMayorCuentasUni
// con "Unificado").
#include "ledger/FrmLibro.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QCheckBox;
class QComboBox;

class FrmLibroMayor : public FrmLibro {
    Q_OBJECT
public:
    explicit FrmLibroMayor(QWidget* padre = nullptr);

    enum Casilla : int { Ampliado = 0, Globalizado, AgruparCliente, OrdenarCliente, Unificado, Dolares, ResumenLote };
    enum Solapa : int { UnaCuenta = 0, RangoCuentas, VariasCuentas };

    QTabWidget* SSTab1 = nullptr;
    QListWidget* lstdata = nullptr;
    QLineEdit* Cuenta(int i) const { return form_.TxtData.at(size_t(i)); }
    QCheckBox* Chk(int i) const { return form_.ChkData.at(size_t(i)); }
    QComboBox* Cmb(int i) const { return form_.CmbData.at(size_t(i)); }

    /// "Agregar": la cuenta de TxtData 3 a la lista (nada si está vacía).
    void AgregarCuenta();
    /// El establecimiento elegido: sus lotes en la lista de lotes (todos: solo "todos").
    void ElegirEstablecimiento();

protected:
    void Imprimir() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    /// Búsqueda del plan por nombre desde el cuadro de cuenta `i` con la tecla tipeada.
    void BuscarCuenta(int i, const QString& tecla);
    bool costos_ = false;
    bool soloCobranzas_ = false;
};
