#pragma once
// "Comandos para Ejecutar" (herramienta de las utilidades): las palabras de la caja de comandos que
// el usuario puede correr, con el ítem del menú que las gobierna y lo que piden; "Ejecutar" (o
// doble clic, o Enter) corre la elegida como desde la caja. La gobierna el derecho de
// "Herramientas" (mnuHerramientas).
#include <QWidget>

class Grilla;
class QPushButton;

class FrmComandos : public QWidget {
    Q_OBJECT
public:
    explicit FrmComandos(QWidget* padre = nullptr);

    /// Columnas: 0 "Comando", 1 "Ítem del menú" (su título en el menú, "Arqueo de Caja"; nunca el nombre
    /// interno mnuArqueo), 2 "Pide"; fila 0 de títulos. Se ensanchan con la
    /// ventana, y el texto entero de una celda cortada se ve al dejar el ratón sobre ella.
    Grilla* fgrdata = nullptr;
    QPushButton* Command1 = nullptr;   // "Ejecutar"
    QPushButton* Command2 = nullptr;   // "Salir"

    /// Vuelve a llenar la lista con las palabras del usuario que ingresó.
    void Cargar();
    /// Corre la palabra de la fila elegida (nada si no hay ninguna).
    void Ejecutar();

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
};
