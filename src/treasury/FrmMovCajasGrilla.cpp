// La grilla de detalle de la ventana de caja (fgrData(0)) y sus vecinas: la grilla de costos
// (fgrCostos(0), unidad y lote de cada renglón) y la de costos de fábrica (FlexFabrica(0)).
//
// Fila r de la grilla = renglón del comprobante cuyo Nro es r (clsCajas::CamposA). Cada columna tiene
// como clave la columna del renglón que alimenta. Mientras la grilla se edita (comprobante nuevo),
// toda celda que cambia, la tipee el usuario o la escriba el programa, pasa a su renglón:
//   - Debe y Haber (5, 6): el número de su texto (sin las comas de miles; un texto sin número es 0);
//     la celda se vuelve a escribir "1,234.50" y los totales y las diferencias se recalculan. Una
//     cifra que no cabe en un importe, o que hace que no quepa la suma, no entra (ReglasDeCelda);
//   - kilos (8, 9): el número de su texto; el vencimiento (10, máscara "99/99/9999"): la fecha, leída
//     entera al dejar la celda (vacía = ninguna); el id del código de detalle (3) y el texto del
//     detalle (11): tal cual;
//   - las columnas que muestran la cuenta (0 a 2), el código de detalle (4) y la parte (7) no escriben
//     nada: quien las llena (búsquedas, cargadores) escribe el id en el renglón.
// Un comprobante grabado que se muestra no se edita y sus celdas no tocan renglones.
#include "treasury/FrmMovCajas.h"
#include "core/base/CeldasFecha.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Formato.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/datos/Recordset.h"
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

// Las columnas de cifras escritas: los importes y los kilos.
bool ColumnaDeCifraCaja(int col) { return col == ColDebe || col == ColHaber || col == ColDebeEsp || col == ColHaberEsp; }

// El número de una celda, leído entero ("1,234.50", "150,50" es 150.50); vacío, 0. Una celda de cifras
// que no es una cifra no llega acá (ReglasDeCelda la rechaza).
Importe NumeroDeCeldaCaja(const QString& texto) { return Formato::LeerCifra(texto).valor; }

} // namespace

void FrmMovCajas::PrepararGrilla() {
    Grilla& g = *fgrData_;
    const bool avisar = g.AvisarEscrituras();
    g.SetAvisarEscrituras(false);
    g.SetCols(ColumnasCaja);
    g.SetFixedRows(1);
    for (int c = 0; c < ColumnasCaja; ++c) {
        const ColumnaGrillaCaja& k = ColumnasGrillaCaja[c];
        // Los importes y los kilos son columnas de cifras: la edición común, leída entera al tomar la celda.
        g.SetColData(c, c == ColDebe || c == ColHaber ? QStringLiteral("N(-15,2)")
                        : c == ColDebeEsp || c == ColHaberEsp ? QStringLiteral("N(-14,4)") : QString());
        g.SetTextMatrix(0, c, QString::fromUtf8(k.titulo));
        g.SetColKey(c, QString::fromLatin1(k.clave));
        g.SetColWidth(c, k.ancho);
        g.SetColHidden(c, false);
        g.SetColEditMask(c, QString());
    }
    for (int c : {ColDebe, ColHaber, ColDebeEsp, ColHaberEsp}) g.SetColAlignment(c, Grilla::DerechaCentro);
    g.SetColEditMask(ColFvto, QStringLiteral("99/99/9999"));
    if (cobranza_) {
        // La cobranza esconde kilos y vencimiento con InstGrillaPromotor; el detalle queda con su título.
        if (Opcion(QStringLiteral("InstGrillaPromotor")))
            for (int c = ColDebeEsp; c <= ColFvto; ++c) g.SetColWidth(c, 0);
    } else if (Opcion(QStringLiteral("InstGrillaReducida"))) {
        for (int c = 7; c <= 10; ++c) g.SetColWidth(c, 0);
    }
    if (!cobranza_ && Opcion(QStringLiteral("InstGrillaPromotor"))) {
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
    AlVaciarGrillas();
}

void FrmMovCajas::EscribirImporte(int fila, int col, const Importe& importe) {
    fgrData_->SetTextMatrix(fila, col, Formato::Numero(importe));
}

void FrmMovCajas::fgrData_CellChanged(int fila, int col) {
    if (cargando_ || !caja_ || fila < 1) return;
    if (enReglas_) return;
    const bool editable = fgrData_->Editable() != Grilla::NoEditable && fgrData_->Rows() >= 2;
    if (editable && !ColumnaDeVistaCaja(col) && !fgrData_->ColKey(col).isEmpty()) {
        if (!ReglasDeCelda(fila, col)) return;   // kilos del lado equivocado: ni se toman ni se controla el costo
    }
    ControlDeCostos();
}

bool FrmMovCajas::ReglasDeCelda(int fila, int col) {
    // Una cifra que un importe no puede tener (la escrita, los kilos por la cotización, la suma de los
    // renglones) no se toma: el renglón vuelve a lo que tenía, la celda también, y se avisa.
    const QString campos[] = {QStringLiteral("Debe"), QStringLiteral("Haber"), QStringLiteral("DebeEsp"), QStringLiteral("HaberEsp")};
    QVariant antes[std::size(campos)];
    for (size_t i = 0; i < std::size(campos); ++i) antes[i] = caja_->CamposA(fila, campos[i]);
    const QVariant celdaAntes = caja_->CamposA(fila, fgrData_->ColKey(col));
    const bool importe = col == ColDebe || col == ColHaber;
    const auto volver = [&](const QString& mensaje) {
        for (size_t i = 0; i < std::size(campos); ++i)
            if (caja_->CamposA(fila, campos[i]) != antes[i]) caja_->SetCamposA(fila, campos[i], antes[i]);
        CalcularTotales();
        const Importe valor = Importe::Desde(celdaAntes);
        enReglas_ = true;
        if (ColumnaDeCifraCaja(col))
            fgrData_->SetTextMatrix(fila, col, celdaAntes.isNull() || (!importe && valor.EsCero()) ? QString()
                                                                   : Formato::Numero(valor, 2, importe));
        enReglas_ = false;
        Dialogos::Mensaje(mensaje, Dialogos::Exclamacion);
        return false;
    };
    // La cifra escrita o pegada se lee entera: "12abc", "１２３" o "1,23,4" no son una cifra (antes
    // daban 12 o 0) y no entran.
    if (ColumnaDeCifraCaja(col)) {
        const Formato::Cifra cifra = Formato::LeerCifra(fgrData_->TextMatrix(fila, col));
        if (!cifra.Bien()) return volver(cifra.Aviso(importe ? QStringLiteral("El importe") : QStringLiteral("La cantidad")));
    }
    try {
        return ReglasDeCifras(fila, col);
    } catch (const ErrorErp& e) {
        if (e.Number != Importe::ErrorFueraDeRango) throw;
        return volver(e.Description);
    }
}

bool FrmMovCajas::ReglasDeCifras(int fila, int col) {
    const QString clave = fgrData_->ColKey(col);
    const QString texto = fgrData_->TextMatrix(fila, col);
    const auto importeDe = [&](const char* campo) { return Importe::Desde(caja_->CamposA(fila, QLatin1String(campo))); };
    // Los kilos van del lado del importe: con Haber no entran al Debe y al revés; la celda vuelve a
    // mostrar los kilos que el renglón tenía.
    if (!cobranza_ && (col == ColDebeEsp || col == ColHaberEsp)) {
        const bool alDebe = col == ColDebeEsp;
        const Importe otroLado = importeDe(alDebe ? "Haber" : "Debe");
        if (!otroLado.EsCero() && !NumeroDeCeldaCaja(texto).EsCero()) {
            Dialogos::Mensaje(alDebe ? QStringLiteral("Se ha ingresado un valor en el haber. Los kilos deben ir en la columana haberesp")
                                     : QStringLiteral("Se ha ingresado un valor en el debe. Los kilos deben ir en la columana debeesp"),
                              Dialogos::Informacion);
            const Importe antes = importeDe(alDebe ? "DebeEsp" : "HaberEsp");
            enReglas_ = true;
            fgrData_->SetTextMatrix(fila, col, antes.EsCero() ? QString() : Formato::Numero(antes, 2, false));
            enReglas_ = false;
            return false;
        }
    }
    switch (col) {
    case ColDebe:
    case ColHaber: {
        const Importe importe = NumeroDeCeldaCaja(texto);
        caja_->SetCamposA(fila, clave, QVariant::fromValue(importe));
        CalcularTotales();
        enReglas_ = true;
        EscribirImporte(fila, col, importe);
        enReglas_ = false;
        // El reparto de costos de fábrica del renglón sigue a su importe (columnas 16 y 17).
        if (Opcion(QStringLiteral("InstAsientosFabrica"))) {
            for (int r = 1; r < flexFabrica_->Rows(); ++r) {
                if (flexFabrica_->TextMatrix(r, 18).trimmed().toInt() != fila) continue;
                const QString monto = Formato::Numero(importe);
                flexFabrica_->SetTextMatrix(r, 16, col == ColDebe ? monto : QStringLiteral("0"));
                flexFabrica_->SetTextMatrix(r, 17, col == ColDebe ? QStringLiteral("0") : monto);
                break;
            }
        }
        break;
    }
    case ColDebeEsp:
    case ColHaberEsp: {
        // La cobranza no tiene reglas de kilos: el número, tal cual.
        if (cobranza_) {
            caja_->SetCamposA(fila, clave, QVariant::fromValue(NumeroDeCeldaCaja(texto)));
            break;
        }
        const bool alDebe = col == ColDebeEsp;
        const Importe kilos = NumeroDeCeldaCaja(texto);
        caja_->SetCamposA(fila, clave, QVariant::fromValue(kilos));
        const int colImporte = alDebe ? ColDebe : ColHaber;
        // Kilos de un renglón con código de detalle: el importe es kilos por la cotización que se pide.
        if (!kilos.EsCero() && !Importe::Desde(caja_->CamposA(fila, QStringLiteral("CodDetalleId"))).EsCero()) {
            const Dialogos::ResultadoEntrada r =
                Dialogos::Entrada(QStringLiteral("Ingrese la cotizacion"), QString(), txtCotizacion_->text());
            // La cotización escrita se lee entera ("1,5" es 1.5): una que no es una cifra no se toma y se dice.
            const Formato::Cifra precio = Formato::LeerCifra(r.texto);
            if (r.aceptado && !precio.Bien()) {
                Dialogos::Mensaje(precio.Aviso(QStringLiteral("La cotización")), Dialogos::Exclamacion);
            } else if (r.aceptado && !r.texto.trimmed().isEmpty()) {
                caja_->SetCamposA(fila, fgrData_->ColKey(colImporte), QVariant::fromValue(precio.valor * kilos));
                txtCotizacion_->setText(r.texto.trimmed());
            }
        }
        // Con cotización o sin ella, como un cambio del importe: totales y la celda con formato.
        const Importe importe = Importe::Desde(caja_->CamposA(fila, fgrData_->ColKey(colImporte)));
        CalcularTotales();
        enReglas_ = true;
        if (!importe.EsCero() || !fgrData_->TextMatrix(fila, colImporte).isEmpty()) EscribirImporte(fila, colImporte, importe);
        enReglas_ = false;
        break;
    }
    case ColCodDetId:
        caja_->SetCamposA(fila, clave, texto.trimmed().isEmpty() ? QVariant() : QVariant::fromValue(NumeroDeCeldaCaja(texto)));
        break;
    default:
        // El vencimiento (vacío = ninguno) y el detalle, tal cual.
        caja_->SetCamposA(fila, clave, texto.trimmed().isEmpty() && col == ColFvto ? QVariant() : QVariant(texto));
        break;
    }
    return true;
}

namespace {
// Una cuenta patrimonial (código desde "03" hacia abajo) o ninguna no lleva costo.
bool CuentaPatrimonial(const QString& codigo) { return codigo.trimmed().left(2) <= QLatin1String("03"); }
const QString MensajePatrimonial = QStringLiteral("No se puede asignar un costo as una cuenta patrimonial");
} // namespace

void FrmMovCajas::ControlDeCostos() {
    if (!costos_) return;
    const int fila = fgrData_->Row();
    if (fila < 1 || fila >= fgrCostos_->Rows()) return;
    if (fgrCostos_->TextMatrix(fila, 1).isEmpty()) return;
    const QString codigo = fgrData_->TextMatrix(fila, 1).trimmed();
    if (codigo.isEmpty() || !CuentaPatrimonial(codigo)) return;
    Dialogos::Mensaje(MensajePatrimonial, Dialogos::Informacion);
    fgrCostos_->SetTextMatrix(fila, 0, QString());
    fgrCostos_->SetTextMatrix(fila, 1, QString());
}

void FrmMovCajas::fgrCostos_CellChanged(int fila, int col) {
    if (cargando_ || col != 0 || fila < 1 || fgrCostos_->Editable() == Grilla::NoEditable) return;
    const QString unidad = fgrCostos_->TextMatrix(fila, 0).trimmed();
    if (unidad.isEmpty()) return;
    const auto vaciar = [&](const QString& mensaje) {
        Dialogos::Mensaje(mensaje, Dialogos::Informacion);
        fgrCostos_->SetTextMatrix(fila, 0, QString());
        fgrCostos_->SetTextMatrix(fila, 1, QString());
    };
    if (CuentaPatrimonial(fgrData_->TextMatrix(fila, 1))) return vaciar(MensajePatrimonial);
    const int abre = unidad.lastIndexOf(QLatin1Char('(')), cierra = unidad.lastIndexOf(QLatin1Char(')'));
    const qint64 unidadId = abre >= 0 && cierra > abre ? unidad.mid(abre + 1, cierra - abre - 1).trimmed().toLongLong() : 0;
    Recordset r = basConexiones::GetRs(
        QStringLiteral("SELECT Nombre, LoteId FROM AsientosLotes WHERE COALESCE(Baja, 0) = 0 AND UnidadId = ? ORDER BY Nombre"),
        {unidadId});
    QString lotes;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        lotes += Formato::Texto(r.Valor(0)).trimmed() + QLatin1Char('(') + Formato::Texto(r.Valor(1)) + QStringLiteral(")|");
    if (lotes.isEmpty()) return vaciar(QStringLiteral("No se han definido lotes para esta unidad"));
    fgrCostos_->SetColComboList(1, lotes);
}

void FrmMovCajas::fgrData_ValidateEdit(int fila, int col, bool& cancelar) {
    if (col != ColFvto) return;
    // Una fecha incompleta, que no existe o fuera de las que admite el programa no entra: se dice por
    // qué y la celda queda como estaba (la lectura de toda celda de fechas).
    CeldasFecha::Validar(*fgrData_, fila, col, cancelar);
}
