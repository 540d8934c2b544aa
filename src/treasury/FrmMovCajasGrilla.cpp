// La grilla de detalle de la ventana de caja (fgrData(0)) y sus vecinas: la grilla de costos
// (fgrCostos(0), unidad y lote de cada renglón) y la de costos de fábrica (FlexFabrica(0)).
//
// Fila r de la grilla = renglón del comprobante cuyo Nro es r (clsCajas::CamposA). Cada columna tiene
// como clave la columna del renglón que alimenta. Mientras la grilla se edita (comprobante nuevo),
// toda celda que cambia, la tipee el usuario o la escriba el programa, pasa a su renglón:
//   - Debe y Haber (5, 6): el número de su texto (sin las comas de miles; un texto sin número es 0);
//     la celda se vuelve a escribir "1,234.50" y los totales y las diferencias se recalculan;
//   - kilos (8, 9): el número de su texto; el vencimiento (10, máscara "99/99/9999"): la fecha (vacía
//     = ninguna); el id del código de detalle (3) y el texto del detalle (11): tal cual;
//   - las columnas que muestran la cuenta (0 a 2), el código de detalle (4) y la parte (7) no escriben
//     nada: quien las llena (búsquedas, cargadores) escribe el id en el renglón.
// Un comprobante grabado que se muestra no se edita y sus celdas no tocan renglones.
#include "treasury/FrmMovCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/sesion/Opciones.h"
#include "platform/Grilla.h"

namespace {

struct ColumnaGrillaCaja {
    const char* titulo;
    const char* clave;
    int ancho;
};
const ColumnaGrillaCaja ColumnasGrillaCaja[] = {
    {"Imputación", "CuentaContableId", 1150}, {"Cuenta", "CuentaContableId", 1100}, {"Nombre", "CuentaContableId", 2600},
    {"CodDetId", "CodDetalleId", 0},         {"Cod.Det.", "CodDetalleId", 800},   {"Debe", "Debe", 1300},
    {"Haber", "Haber", 1300},                {"Cliente", "Clienteid", 1800},      {"Debe Especies", "DebeEsp", 1400},
    {"Haber Especie", "HaberEsp", 1400},     {"FVto", "Fvto", 1100},              {"Detalle", "Detalle", 2200},
};
constexpr int ColumnasCaja = 12;
constexpr int ColCodDetId = 3, ColDebe = 5, ColHaber = 6, ColDebeEsp = 8, ColHaberEsp = 9, ColFvto = 10, ColDetalle = 11;

// Columnas que muestran lo que el renglón guarda como id: las escribe quien escribe el id.
bool ColumnaDeVistaCaja(int col) { return col <= 2 || col == 4 || col == 7; }

// El número de una celda: sin comas de miles; sin número, 0.
Importe NumeroDeCeldaCaja(QString texto) { return Formato::NumeroInicial(texto.remove(QLatin1Char(','))); }

} // namespace

void FrmMovCajas::PrepararGrilla() {
    Grilla& g = *fgrData_;
    const bool avisar = g.AvisarEscrituras();
    g.SetAvisarEscrituras(false);
    g.SetCols(ColumnasCaja);
    g.SetFixedRows(1);
    for (int c = 0; c < ColumnasCaja; ++c) {
        const ColumnaGrillaCaja& k = ColumnasGrillaCaja[c];
        g.SetTextMatrix(0, c, QString::fromUtf8(k.titulo));
        g.SetColKey(c, QString::fromLatin1(k.clave));
        g.SetColWidth(c, k.ancho);
        g.SetColHidden(c, false);
        g.SetColEditMask(c, QString());
    }
    for (int c : {ColDebe, ColHaber, ColDebeEsp, ColHaberEsp}) g.SetColAlignment(c, Grilla::DerechaCentro);
    g.SetColEditMask(ColFvto, QStringLiteral("99/99/9999"));
    if (Opcion(QStringLiteral("InstGrillaReducida")))
        for (int c = 7; c <= 10; ++c) g.SetColWidth(c, 0);
    if (Opcion(QStringLiteral("InstGrillaPromotor"))) {
        g.SetColHidden(ColDebeEsp, true);
        g.SetColHidden(ColHaberEsp, true);
        g.SetTextMatrix(0, ColDetalle, QStringLiteral("Promotor"));
    }
    g.SetAvisarEscrituras(avisar);
}

void FrmMovCajas::VaciarGrillas() {
    fgrData_->SetRows(1);
    fgrData_->SetRows(500);
    if (costos_) {
        fgrCostos_->SetRows(1);
        fgrCostos_->SetRows(500);
    }
}

void FrmMovCajas::EscribirImporte(int fila, int col, const Importe& importe) {
    fgrData_->SetTextMatrix(fila, col, Formato::Numero(importe));
}

void FrmMovCajas::fgrData_CellChanged(int fila, int col) {
    if (cargando_ || !caja_ || fila < 1 || fgrData_->Editable() == Grilla::NoEditable || fgrData_->Rows() < 2) return;
    if (ColumnaDeVistaCaja(col)) return;
    const QString clave = fgrData_->ColKey(col);
    if (clave.isEmpty()) return;
    const QString texto = fgrData_->TextMatrix(fila, col);
    switch (col) {
    case ColDebe:
    case ColHaber: {
        const Importe importe = NumeroDeCeldaCaja(texto);
        caja_->SetCamposA(fila, clave, QVariant::fromValue(importe));
        CalcularTotales();
        EscribirImporte(fila, col, importe);
        break;
    }
    case ColDebeEsp:
    case ColHaberEsp:
        caja_->SetCamposA(fila, clave, QVariant::fromValue(NumeroDeCeldaCaja(texto)));
        break;
    case ColCodDetId:
        caja_->SetCamposA(fila, clave, texto.trimmed().isEmpty() ? QVariant() : QVariant::fromValue(NumeroDeCeldaCaja(texto)));
        break;
    default:
        // El vencimiento (vacío = ninguno) y el detalle, tal cual.
        caja_->SetCamposA(fila, clave, texto.trimmed().isEmpty() && col == ColFvto ? QVariant() : QVariant(texto));
        break;
    }
}

void FrmMovCajas::fgrData_ValidateEdit(int fila, int col, bool& cancelar) {
    Q_UNUSED(fila)
    if (col != ColFvto) return;
    const QString texto = fgrData_->EditText().trimmed();
    if (texto.isEmpty()) return;
    bool ok = false;
    Formato::LeerFecha(texto, &ok);
    if (ok) return;
    // Una fecha incompleta o que no existe no entra: la celda queda como estaba.
    cancelar = true;
    Dialogos::Mensaje(QStringLiteral("La fecha ingresada no es válida: ") + texto, Dialogos::Exclamacion);
}
