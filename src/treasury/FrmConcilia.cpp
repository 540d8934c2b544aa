/*
 * Builds the filter window of the reconciliation and, when printing, turns its controls into one
 * request that a series of reports shares. The constructor creates the controls first and fills
 * the combos afterwards, storing in each item the id that printing reads back, with 0 meaning no
 * filter. Printing reads and checks the inputs before it launches a report, then picks the reports
 * from the section, the two check boxes and one option. Some reports take their filters as
 * separate arguments through conta_, and the others receive the whole request through
 * basConciliacion.
 */
#include "treasury/FrmConcilia.h"
#include "core/abm/basFuncionesEdicion.h"
#include "core/ayudas/basFuncionesGrilla.h"
#include "core/base/Entorno.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/datos/basConexiones.h"
#include "core/sesion/Opciones.h"
#include "ledger/basConciliacion.h"
#include "ledger/basLibros.h"
#include "treasury/clsCajas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Las secciones de cobranza (las menores que esta) tienen su resumen de ingresos por concepto.
constexpr qint64 SeccionesConConceptos = 20;

} // namespace

// The order matters: the controls must exist before Cmb, Txt, Op or Chk can reach them, because
// those accessors use at() on the form's lists.
FrmConcilia::FrmConcilia(QWidget* padre)
    : FrmLibro(QStringLiteral("FrmConcilia"), QStringLiteral("frmConcilia"), QStringLiteral("Conciliación"), padre) {
    try {
        // El usuario de caja solo con su filtro; si no, "Todos", oculto con su etiqueta y sin su renglón.
        const bool porUsuario = Opcion(QStringLiteral("InstFiltroUsuarioCaja"));
        // Extra height for the user row, added to the first frame, the second frame's top and the
        // buttons. With the option on, the first frame ends at 60 + 2760 = 2820 and the second
        // starts at 2880; with it off, 2400 and 2460, so the gap stays at 60.
        const int renglonUsuario = porUsuario ? 420 : 0;
        form_.Marco(0, 120, 60, 7680, 2340 + renglonUsuario);
        Periodo(0, 1800, 240);
        Desde()->setDate(Entorno::Ahora().date());
        form_.Agregar({{QStringLiteral("Prefijo Asiento"), Control::Combo, QString(), QString(), 0, 1800, 660, 5640, Prefijo},
                       {QStringLiteral("Nro Asiento"), Control::Texto, QString(), QStringLiteral("N(8,0)"), 0, 1800, 1080, 1500, NroAsiento},
                       {QStringLiteral("Nro Planilla"), Control::Texto, QString(), QStringLiteral("C(100)"), 0, 5100, 1080, 2340, NroPlanilla},
                       {QStringLiteral("Categoria"), Control::Combo, QString(), QString(), 0, 1800, 1500, 5640, Categoria},
                       {QStringLiteral("Usuario"), Control::Combo, QString(), QString(), 0, 1800, 1920, 5640, Usuario}});
        form_.Marco(1, 120, 2460 + renglonUsuario, 7680, 1260);
        form_.Agregar({{QStringLiteral("Resúmen Mensual"), Control::Opcion, QString(), QString(), 1, 240, 240, 2300, ResumenMensual},
                       {QStringLiteral("Por Fecha"), Control::Opcion, QString(), QString(), 1, 2700, 240, 1900, PorFecha},
                       {QStringLiteral("Por Número de Asiento"), Control::Opcion, QString(), QString(), 1, 4740, 240, 2800, PorNumeroAsiento},
                       {QStringLiteral("Imprimir Resúmen Global"), Control::Casilla, QString(), QString(), 1, 240, 720, 3300, ResumenGlobal},
                       {QStringLiteral("Imprimir Resumido"), Control::Casilla, QString(), QString(), 1, 4740, 720, 2800, Resumido}});
        Op(ResumenMensual)->setChecked(true);
        Txt(NroAsiento)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        basFunciones::InstalarEdicion(Txt(NroAsiento));
        for (QComboBox* c : form_.CmbData) c->setEditable(false);

        basFunciones::Sn_CargarCombo(*Cmb(Prefijo), basConexiones::GetRsDatos(QStringLiteral("PrefijosSecciones"), QStringLiteral("PrefijoSeccionId")),
                                     true);
        Cmb(Prefijo)->setCurrentIndex(0);
        // The stored id is the accounting account, not the category's own id, so two categories
        // sharing an account give the same filter.
        basFunciones::Sn_CargarCombo(*Cmb(Categoria),
                                     basConexiones::GetRs(QStringLiteral("SELECT CuentaContableId, Nombre FROM Categorias ORDER BY Nombre")), true);
        Cmb(Categoria)->setCurrentIndex(0);
        if (porUsuario) {
            basFunciones::Sn_CargarCombo(*Cmb(Usuario), clsCajas::GetUsuarios(), true);
        } else {
            // The combo is created even when hidden, because Imprimir reads it in both cases. Its
            // single item carries 0, so the request goes out without a user filter.
            Cmb(Usuario)->clear();
            Cmb(Usuario)->addItem(QStringLiteral("Todos"), 0);
        }
        Cmb(Usuario)->setCurrentIndex(0);
        Cmb(Usuario)->setVisible(porUsuario);
        // Hiding the combo does not hide its label, so the label is looked up through its buddy.
        for (QLabel* l : form_.lblData)
            if (l->buddy() == Cmb(Usuario)) l->setVisible(porUsuario);
        form_.AjustarEtiquetas();

        Botones(7920, 3840 + renglonUsuario, 0);
        setTabOrder(Desde(), Hasta());
        setTabOrder(Hasta(), Cmb(Prefijo));
        setTabOrder(Cmb(Prefijo), Txt(NroAsiento));
        setTabOrder(Txt(NroAsiento), Txt(NroPlanilla));
        setTabOrder(Txt(NroPlanilla), Cmb(Categoria));
    }
    ERP_MANEJAR(QStringLiteral("frmConcilia.Form_Load"))
}

void FrmConcilia::Imprimir() {
    basConciliacion::Pedido p;
    p.desde = Desde()->date();
    p.hasta = Hasta()->date();
    // An index of -1 means nothing is selected and counts as 0, the same as all sections.
    p.seccion = Cmb(Prefijo)->currentIndex() < 0 ? 0 : Cmb(Prefijo)->currentData().toLongLong();
    p.nombreSeccion = Cmb(Prefijo)->currentText();
    // Un número de asiento que no lo es no imprime el período entero sin decirlo.
    p.asiento = EnteroCuadro(Txt(NroAsiento), QStringLiteral("El número de asiento"), true);
    p.usuario = Cmb(Usuario)->currentIndex() < 0 ? 0 : Cmb(Usuario)->currentData().toInt();
    p.planillas = Txt(NroPlanilla)->text().trimmed();
    // Two flags cover three options: both false means the monthly summary.
    p.porFecha = Op(PorFecha)->isChecked();
    p.porAsiento = Op(PorNumeroAsiento)->isChecked();
    // The account travels only inside the request, so the calls through conta_ do not receive it.
    p.cuentaCategoria = Cmb(Categoria)->currentIndex() < 0 ? 0 : Cmb(Categoria)->currentData().toLongLong();
    // Una lista de planillas mal escrita no imprime nada.
    basLibros::LeerPlanillas(p.planillas);
    const bool conceptos = Opcion(QStringLiteral("InstResumenConceptos"));

    // Cada reporte con su propia copia del asiento: el diario la cambia con las planillas.
    auto resumido = [&](bool enUnaLinea) {
        qint64 asiento = p.asiento;
        conta_.GetLibroDiarioResumido(p.desde, p.hasta, p.seccion, asiento, p.nombreSeccion, p.usuario, enUnaLinea, p.planillas, 0, 0, 0);
    };
    // With section 0 this whole block is skipped and the series starts at the general summary.
    if (p.seccion != 0) {
        if (Chk(Resumido)->isChecked()) {
            resumido(true);
        } else {
            resumido(false);
            conta_.GetConciliacionConta(p.desde, p.hasta, p.seccion, p.asiento, p.nombreSeccion, p.usuario, p.planillas);
            basConciliacion::Correr(basConciliacion::ConciliacionCtaCte, p);
            basConciliacion::Correr(basConciliacion::ConciliacionIVA, p);
        }
    }
    basConciliacion::Correr(basConciliacion::ResumenGeneral, p);
    if (Chk(ResumenGlobal)->isChecked()) {
        if (conceptos)
            conta_.GetResumenConceptosPromotor(p.desde, p.hasta, p.seccion, p.nombreSeccion);
        else
            basConciliacion::Correr(basConciliacion::ResumenGeneralGlobal, p);
    }
    // Section 0 also passes this test, so all sections together get the report; 19 gets it and 20
    // does not.
    if (conceptos && p.seccion < SeccionesConConceptos) conta_.GetResumenConceptos(p.desde, p.hasta, p.seccion, p.nombreSeccion);
}

// The window is created without a parent, so no Qt parent will delete it.
ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmConcilia"), [] { return new FrmConcilia(); });
}
