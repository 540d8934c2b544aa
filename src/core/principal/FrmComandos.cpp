/*
 * Fills a grid with the command words that Palabras::DelUsuario returns and hands the chosen word
 * to Palabras::Correr. The constructor builds and connects the controls and calls Cargar last,
 * when the grid already exists. The button, the double click and the Enter key caught by
 * eventFilter all end in Ejecutar. Column 0 is the link between both halves: Ejecutar reads back
 * the very text that Cargar wrote there.
 */
#include "core/principal/FrmComandos.h"
#include "core/base/Dialogos.h"
#include "core/base/ErrorErp.h"
#include "core/base/Registro.h"
#include "core/base/basError.h"
#include "core/principal/Palabras.h"
#include "core/sesion/basUsuarios.h"
#include "platform/Grilla.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

FrmComandos::FrmComandos(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmComandos"));
    setWindowTitle(QStringLiteral("Comandos para Ejecutar"));

    auto* rotulo = new QLabel(QStringLiteral("Comandos que puede ejecutar desde \"Ejecutar Formularios\" de las utilidades"), this);
    fgrdata = new Grilla(this);
    fgrdata->setObjectName(QStringLiteral("fgrdata"));
    fgrdata->SetSelectionMode(Grilla::SeleccionPorFila);
    fgrdata->SetEditable(Grilla::NoEditable);
    // Las columnas crecen con la ventana; lo que igual no entra se lee en la ayuda de la celda.
    fgrdata->SetAnchoConLaVentana(true);
    // The focused grid receives the key presses, not this form, so eventFilter has to be installed
    // on it to see Enter.
    fgrdata->installEventFilter(this);
    Command1 = new QPushButton(QStringLiteral("Ejecutar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Salir"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(rotulo);
    todo->addWidget(fgrdata, 1);
    todo->addLayout(botones);
    setMinimumSize(700, 380);

    connect(Command1, &QPushButton::clicked, this, [this] { Ejecutar(); });
    connect(fgrdata, &Grilla::DblClick, this, [this] { Ejecutar(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        try {
            // Inside an MDI area the parent is the subwindow with the frame, so that is what gets
            // closed; with any other parent, or none, the form closes itself.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
            else close();
        }
        ERP_MANEJAR(QStringLiteral("FrmComandos.Command2_Click"))
    });
    try {
        Cargar();
    }
    ERP_MANEJAR(QStringLiteral("FrmComandos.Form_Load"))
}

void FrmComandos::Cargar() {
    fgrdata->Clear();
    fgrdata->SetCols(3);
    fgrdata->SetFixedCols(0);
    fgrdata->SetRows(1);
    fgrdata->SetFixedRows(1);
    const QStringList titulos{QStringLiteral("Comando"), QStringLiteral("Ítem del menú"), QStringLiteral("Pide")};
    for (int c = 0; c < 3; ++c) fgrdata->SetTextMatrix(0, c, titulos[c]);
    fgrdata->SetColWidth(0, 3400);
    fgrdata->SetColWidth(1, 3200);
    fgrdata->SetColWidth(2, 4400);
    // Column 0 must keep p->nombre unchanged, because Ejecutar uses that cell as the key for
    // Correr.
    for (const Palabras::Palabra* p : Palabras::DelUsuario()) fgrdata->AgregarFila({p->nombre, basUsuarios::TituloItem(p->item), p->Preguntas()});
    if (fgrdata->Rows() > 1) fgrdata->Select(1, 0);
}

void FrmComandos::Ejecutar() {
    try {
        const int fila = fgrdata->Row();
        // Leaves out the title row, and also an empty list: with just the titles Rows() is 1, so
        // no row passes.
        if (fila < fgrdata->FixedRows() || fila >= fgrdata->Rows()) return;
        Palabras::Correr(fgrdata->TextMatrix(fila, 0));
    }
    ERP_MANEJAR(QStringLiteral("FrmComandos.Command1_Click"))
}

bool FrmComandos::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == fgrdata && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        // Qt reports the main key as Key_Return and the keypad one as Key_Enter. Returning true
        // keeps the grid from handling the key as well.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Ejecutar();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, e);
}

ERP_REGISTRAR {
    Registro::Ventanas().Registrar(QStringLiteral("FrmComandos"), [] { return new FrmComandos; });
    Registro::DerechosVentanas().Registrar(QStringLiteral("FrmComandos"), QStringLiteral("mnuHerramientas"));
}
