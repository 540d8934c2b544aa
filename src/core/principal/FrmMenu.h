#pragma once
// "Menu Arbol": segundo camino a las pantallas para las empresas cuyo parámetro RutaFox es
// "ARBOL". Ocupa el área de trabajo de la ventana principal con tres listas: a la izquierda los
// grupos con íconos grandes, en el medio las entradas del grupo elegido como un árbol con
// submenús que se abren y se cierran, y a la derecha los accesos directos del usuario en este
// equipo. Un doble clic en una entrada o en un acceso directo abre su pantalla por el nombre de
// menú (basMenu::EjecutarMenu, con los derechos del usuario).
//
// Las entradas salen de la tabla Menu de la base de seguridad, sin las que el usuario tiene
// ocultas en MenuUsuarios (un usuario sin filas ahí no tiene configurado el menú árbol); los
// accesos directos, de accesosdirectos (equipo, menú, texto y usuario).
//
// Valor de la instalación: DireccionMenuArbol, la dirección que abre "Haga click aquí para ver
// mas..." (sin ella, el enlace no se muestra).
#include <QPoint>
#include <QString>
#include <QWidget>
#include <vector>

class Grilla;
class QLabel;
class QPushButton;
class QPlainTextEdit;

class FrmMenu : public QWidget {
    Q_OBJECT
public:
    explicit FrmMenu(QWidget* padre = nullptr);

    // ---------------------------------------------------------------- pasos de la ventana
    /// Carga: grillas, filas del menú, árbol, accesos directos y el primer listado.
    void Form_Load();
    /// Prepara las tres grillas como listas de una columna. false si no se pudo.
    bool InitControls();
    /// Arma el árbol de grupos con los perfiles del usuario.
    void ShowDrives();
    /// Lista en la grilla del medio las entradas del grupo de esa fila del árbol.
    void ExpandRow(int fila, bool subMenu);
    /// Acomoda los controles al tamaño de la ventana.
    void UpdateLayout();

    // ---------------------------------------------------------------- eventos
    /// Clic en una fila del árbol (o su aviso de apertura o cierre): lista su grupo.
    void ListarGrupo(int fila);
    void fgTree_DblClick();
    void fgTree_KeyDown(int tecla);
    /// Botón del mouse sobre una fila de la lista. Devuelve true cuando la grilla no debe
    /// hacer lo suyo con ese clic.
    bool fgList_MouseDown(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int fila);
    void fgList_DblClick();
    /// Suelta en los accesos directos la fila arrastrada de la lista: la agrega y la guarda.
    void fgAD_DragDrop(int filaLista);
    void fgAD_DblClick();
    void fgAD_KeyDown(int tecla);
    /// "Fomularios Abiertos": manda el menú árbol detrás de las demás ventanas.
    void EnviarAtras();
    void lbllink_Click();

    // ---------------------------------------------------------------- controles
    Grilla* fgTree = nullptr;    // grupos
    Grilla* fgList = nullptr;    // entradas del grupo
    Grilla* fgAD = nullptr;      // accesos directos
    QLabel* lblDir = nullptr;
    QLabel* lblSelection = nullptr;
    QPushButton* Command1 = nullptr;   // "Fomularios Abiertos"
    QPlainTextEdit* TxtMje = nullptr;
    QLabel* ImgPic = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lbllink = nullptr;

    /// ¿Se leyeron las filas del menú? (false: el usuario no tiene configurado el menú árbol)
    bool Cargado() const { return cargado_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct FilaMenu {
        QString nombre;
        QString nombreReal;
        QString padre;   // en mayúsculas
    };
    bool LeerMenu();
    void LeerAccesosDirectos();
    void AgregarAcceso(const QString& texto, const QString& menu);
    void AgregarEntradas(const QString& padre, int nivel, QStringList& camino);
    bool TieneHijos(const QString& nombre) const;
    void IniciarArrastre(int fila);

    std::vector<FilaMenu> menu_;
    std::vector<int> filasGrandes_;   // filas de la lista con letra grande
    bool cargado_ = false;
    bool ubicada_ = false;
    int filaArrastre_ = -1;
    QPoint inicioArrastre_;
    QString baseSistema_;
    int usuarioId_ = 0;

    friend class DelegadoMenu;
};
