// Lo que devuelven a la caja la ventana de IVA (CargarIva) y las de cheques (los cinco cargadores).
//
// Los cargadores son filas de la tabla de basGrillaCaja: cada uno guarda su recordset, saca los
// renglones que escribió su carga anterior (los anota: todos esos y ninguno más; un renglón que el
// usuario escribió en la misma cuenta queda) y escribe un renglón por ítem debajo del último renglón
// que hay. Un renglón sacado pierde su renglón del comprobante y su fila queda oculta con sus textos,
// así lo que viene se escribe debajo. Los importes se escriben en las celdas y la liga los pasa.
#include "treasury/FrmMovCajas.h"
#include "core/base/Dialogos.h"
#include "core/base/Formato.h"
#include "core/sesion/Opciones.h"
#include "core/sesion/Globales.h"
#include "core/sesion/clsSistema.h"
#include "platform/Grilla.h"
#include "ledger/VentanasDeCaja.h"
#include "treasury/basGrillaCaja.h"
#include <QComboBox>
#include <QLineEdit>

namespace {
constexpr int ColCargaCodDetId = 3, ColCargaCodDet = 4;

// Un campo del recordset por nombre, sin importar mayúsculas (Null si no está).
QVariant CampoCheque(const Recordset& rs, const QString& nombre) {
    const int i = rs.Indice(nombre);
    return i < 0 ? QVariant() : rs.Valor(i);
}

qint64 ParametroCaja(const char* campo) { return Sistema().Campos(QLatin1String(campo)).toLongLong(); }
} // namespace

void FrmMovCajas::CargarCheques(Recordset rs) { Cargar("CargarCheques", std::move(rs)); }
void FrmMovCajas::CargarChequesCartera(Recordset rs) { Cargar("CargarChequesCartera", std::move(rs)); }
void FrmMovCajas::CargarChequesPropios(Recordset rs) { Cargar("CargarChequesPropios", std::move(rs)); }
void FrmMovCajas::CargarChequesRechazados(Recordset rs) { Cargar("CargarChequesRechazados", std::move(rs)); }
void FrmMovCajas::CargarCupones(Recordset rs) { Cargar("CargarCupones", std::move(rs)); }

const std::vector<basGrillaCaja::Cargador>& FrmMovCajas::Cargadores() const { return basGrillaCaja::CargadoresCaja(); }

void FrmMovCajas::Cargar(const char* nombre, Recordset rs) {
    using namespace basGrillaCaja;
    const Cargador* c = BuscarCargador(Cargadores(), QLatin1String(nombre));
    const int tipo = Tipo();
    if (!c || !caja_ || !AdmiteTipo(*c, tipo)) return;
    Grilla& g = *fgrData_;

    const QLatin1String n(nombre);
    if (n == QLatin1String("CargarCheques")) rsCheques = rs;
    else if (n == QLatin1String("CargarChequesCartera")) rsChequesCartera = rs;
    else if (n == QLatin1String("CargarChequesRechazados")) rsChequesDevueltos = rs;
    else rsChequesProp = rs;

    // Lo que escribió la carga anterior de este cargador sale entero.
    std::vector<int>& marcadas = filasCargadas_[QLatin1String(nombre)];
    for (int fila : marcadas) {
        caja_->BorrarRenglon(fila);
        g.SetRowHeight(fila, 0);
    }
    marcadas.clear();

    // Debajo del último renglón usado (las filas ocultas conservan sus textos: se pasan).
    int fila = 1;
    while (fila < g.Rows() && (!g.TextMatrix(fila, 0).isEmpty() || !g.TextMatrix(fila, 1).isEmpty() ||
                               g.RowData(fila).toLongLong() != 0))
        ++fila;

    // La cuenta de cartera de los cheques recibidos es la misma para todos.
    qint64 cartera = 0;
    if (c->cuenta == CuentaCargador::Cartera) {
        rs.MoveFirst();
        if (!rs.Eof() && CampoCheque(rs, QStringLiteral("carterachequeestadoid")).toInt() == 11) {
            cartera = ParametroCaja("CajaValoresEnGarantia");
        } else if (Opcion(QStringLiteral("InstCarteraValoresADepositar"))) {
            cartera = ParametroCaja("CajaValoresADepositar");
        } else if (auto* w = dynamic_cast<IFrmCheques*>(VentanaCheques(QStringLiteral("FrmCheques")))) {
            if (QComboBox* cmb = w->Cmb(0); cmb && cmb->currentIndex() >= 0) cartera = cmb->currentData().toLongLong();
        }
    }

    const bool alDebe = AlDebe(*c, tipo);
    for (rs.MoveFirst(); !rs.Eof() && fila < g.Rows(); rs.MoveNext(), ++fila) {
        qint64 cuenta = 0;
        switch (c->cuenta) {
        case CuentaCargador::Cartera: cuenta = cartera; break;
        case CuentaCargador::CarteraDelCheque:
            cuenta = CampoCheque(rs, QStringLiteral("CtaCarteraId")).toLongLong();
            if (cuenta == 0) cuenta = ParametroCaja("CajaValoresADepositar");
            break;
        case CuentaCargador::DelItem: cuenta = CampoCheque(rs, QStringLiteral("cuentacontableid")).toLongLong(); break;
        case CuentaCargador::Rechazados: cuenta = ParametroCaja("CajaChequesRechazados"); break;
        case CuentaCargador::ADepositar: cuenta = ParametroCaja("CajaValoresADepositar"); break;
        }
        if (g.RowHeight(fila) == 0) g.SetRowHeight(fila, g.RowHeight(0));
        CuentaEnRenglon(fila, cuenta);
        if (c->codDetalleId != 0) {
            g.SetTextMatrix(fila, ColCargaCodDetId, QString::number(c->codDetalleId));
            if (*c->codigo) g.SetTextMatrix(fila, ColCargaCodDet, QLatin1String(c->codigo));
            caja_->SetCamposA(fila, QStringLiteral("CodDetalleId"), c->codDetalleId);
        }
        EscribirImporte(fila, alDebe ? ColDebe : ColHaber, Importe::Desde(CampoCheque(rs, QStringLiteral("IMPORTE"))));
        if (c->fvto) caja_->SetCamposA(fila, QStringLiteral("Fvto"), CampoCheque(rs, QStringLiteral("Fvto")));
        if (c->nroCheque) caja_->SetCamposA(fila, QStringLiteral("NroCheque"), CampoCheque(rs, QStringLiteral("nroCheque")));
        if (c->bancoId) caja_->SetCamposA(fila, QStringLiteral("BancoId"), CampoCheque(rs, QStringLiteral("bancoId")));
        marcadas.push_back(fila);
    }
    CalcularTotales();
}

void FrmMovCajas::CargarIva(const Importe& sngImporte, const Importe& sngGravado, bool DESCARGAR, bool blnTodos,
                            const Importe& sngPercep) {
    Q_UNUSED(sngImporte)
    Q_UNUSED(sngGravado)
    Q_UNUSED(sngPercep)
    if (DESCARGAR && blnTodos) {
        frmIVA = nullptr;
        return;
    }
    // Se quitó uno de varios registros de IVA: lo escrito queda para que el usuario lo corrija.
    if (DESCARGAR) return;
    auto* iva = dynamic_cast<IFrmIVA*>(frmIVA.data());
    if (!iva || !caja_) return;
    const auto campo = [&](const char* n) { return Importe::Desde(iva->Campos(QLatin1String(n))); };
    basGrillaCaja::ValoresIva v;
    v.IVAInsc = campo("IVAInsc");
    v.IVADif = campo("IVADif");
    v.RIngBrutos = campo("RIngBrutos");
    v.RGanancias = campo("RGanancias");
    v.RIVA = campo("RIVA");
    v.PercepIVA = campo("PercepIVA");
    v.ImpInterno = campo("ImpInterno");
    v.PercepIB = campo("PercepIB");
    v.Precio = campo("Precio");
    v.Exento = campo("Exento");
    v.NoGravado = campo("NoGravado");
    v.Monotributo = campo("Monotributo");
    v.Gravado = campo("Gravado");
    v.Letra = iva->Campos(QStringLiteral("Letra")).toString();
    // La base de la segunda alícuota se lee entera, como la lee su cuadro ("150,50" es 150.50, "1,234.50"
    // es 1234.50): una que no es una cifra no carga nada y se dice.
    if (QLineEdit* base = iva->Txta(0)) {
        const Formato::Cifra c = Formato::LeerCifra(base->text());
        if (!c.Bien()) {
            Dialogos::Mensaje(c.Aviso(QStringLiteral("El Gravado Otra Alicuota")), Dialogos::Exclamacion);
            return;
        }
        v.BaseDiferencial = c.valor;
    }
    const bool lineaUnoAlHaber = !Importe::Desde(caja_->CamposA(1, QStringLiteral("Haber"))).EsCero();
    Grilla& g = *fgrData_;
    // Lo que ya tiene una celda de importe es lo que su renglón guarda (la celda lo tomó al escribirse).
    const auto celda = [&](int fila, int col) { return Importe::Desde(caja_->CamposA(fila, g.ColKey(col))); };
    for (const auto& c : basGrillaCaja::CeldasIva(v, lineaUnoAlHaber, std::max(1, g.Row()), celda)) {
        if (c.fila >= g.Rows()) break;
        if (c.cuentaDeArriba && c.fila > 1) {
            for (int col = 0; col <= ColCargaCodDet; ++col) g.SetTextMatrix(c.fila, col, g.TextMatrix(c.fila - 1, col));
            g.SetRowData(c.fila, g.RowData(c.fila - 1));
            caja_->SetCamposA(c.fila, QStringLiteral("CuentaContableId"), g.RowData(c.fila - 1));
        }
        EscribirImporte(c.fila, c.col, c.importe);
    }
}
