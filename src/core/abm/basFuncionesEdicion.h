#pragma once
// Edición tipada de cuadros de texto, habilitación de grupos de controles por máscara y orden de
// tabulación de las ventanas de carga.
//
// El tipo de entrada de un cuadro vive en su propiedad "Tag": C(n) texto de hasta n caracteres en
// mayúsculas ("C()" sin límite), N(p,s) número de p enteros y s decimales (un "-" en el tipo
// permite el signo menos adelante: el punto y la coma entran como se escriben, y la cifra se lee
// entera al dejar el cuadro), "F()", "H()", "B()" sin filtro. Un Tag vacío se vuelve
// "C(30)" con la primera tecla.
//
// Sn_EdicionTxt es una función pura sobre el estado del cuadro (texto, selección, cursor) más la
// tecla y el portapapeles; el filtro de eventos la aplica a un QLineEdit real.
#include "core/base/ErrorErp.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QLineEdit;
class QWidget;

namespace basFunciones {

/// Lo que la edición tipada ve y cambia de un cuadro de texto.
struct CajaTexto {
    QString Tag;          // tipo de entrada
    QString Text;
    int SelStart = 0;     // cursor (inicio de la selección), 0 = antes del primer carácter
    int SelLength = 0;
    int MaxLength = 0;    // 0 = sin límite
    bool Derecha = false; // alineado a la derecha (cuadros numéricos)
    /// Lo que el cuadro admite, cuando se tragó (o el cuadro no toma) una tecla escrita: se muestra
    /// junto al cuadro, sin detener a quien escribe ("El cuadro admite hasta 9 cifras enteras y 2 decimales").
    QString Aviso;
    /// Por qué no se pegó lo pegado (el cuadro queda como estaba): el mensaje al usuario.
    QString Rechazo;
    /// Se tragó una cifra que no entraba (o un separador mal puesto): lo que el cuadro muestra no es lo escrito.
    bool Desborde = false;
    /// Con un separador tragado, por qué ("Los miles se separan de a tres cifras ..."); vacío con una cifra.
    QString MotivoDesborde;
};

/// Lo que da pegar un texto en un cuadro numérico: el texto que queda en el cuadro, o por qué no se
/// pega. Un portapapeles vacío no pega nada (texto vacío y sin motivo).
struct Pegado {
    QString texto;
    QString motivo;
    bool Bien() const { return motivo.isEmpty(); }
};
/// Pegar en un cuadro de `enteros` cifras enteras y `decimales` decimales (`negativo`: admite el
/// signo menos): lo pegado se lee entero como una cifra (Formato::LeerCifra, la misma lectura que
/// el control de la ventana) y queda con los decimales del cuadro, la mitad lejos de cero (máscara
/// "#####0.00"); una que no es una cifra, que no cabe en el cuadro o que es negativa donde no se
/// admite no se pega, y `motivo` lo dice.
Pegado FormatoPegado(const QString& portapapeles, int enteros, int decimales, bool negativo);
/// Lo escrito en un cuadro numérico, leído entero al dejarlo o al grabar (Formato::LeerCifra, con el
/// punto y la coma como los lee: "1.234,56" y "1,234.56" son 1234.56, "1500,00" es 1500): `texto` es
/// lo que queda en el cuadro (lo escrito en la forma llana queda como está; si no, la cifra sin miles
/// con los decimales del cuadro, "1234.56"; en un cuadro sin decimales, siempre la cifra entera), o `motivo` dice con `sujeto` por qué no se toma: no es una cifra, es negativa donde no
/// se admite, no cabe o tiene más decimales que los del cuadro (nunca se redondea ni se corta).
Pegado CifraEscrita(const QString& escrito, int enteros, int decimales, bool negativo,
                    const QString& sujeto = QStringLiteral("La cifra"));
/// Lo que admite un cuadro numérico: "admite hasta 9 cifras enteras y 2 decimales" ("hasta 4
/// cifras, sin decimales").
QString AnchoCaja(int enteros, int decimales);

/// Códigos de tecla que la edición distingue.
constexpr int TeclaRetroceso = 8;
constexpr int TeclaCopiar = 3;   // Ctrl+C
constexpr int TeclaPegar = 22;   // Ctrl+V
constexpr int TeclaEnter = 13;
constexpr int TeclaSuprimir = 46; // código de tecla (KeyCode) de Supr

/// Filtro de edición tipada. `KeyAscii` es el carácter de una tecla pulsada (0 si la llamada viene
/// de una tecla bajada) y `KeyCode` el código de una tecla bajada (0 si viene de una pulsada);
/// tragarse una tecla es ponerla en 0. Con `intEnteros` 0 los límites salen del Tag del cuadro
/// y se devuelven en las tres variables. `portapapeles` es el texto que pegaría Ctrl+V.
void Sn_EdicionTxt(CajaTexto& Txt, int& KeyAscii, int& KeyCode, int& intEnteros, int& intDecimales,
                   bool& blnNegativo, const QString& portapapeles);

/// El mismo filtro sobre un cuadro real (Tag en la propiedad "Tag", portapapeles del sistema). Un
/// pegado rechazado se avisa con un mensaje (Dialogos); una tecla tragada, junto al cuadro (MostrarAviso).
void Sn_EdicionTxt(QLineEdit* Txt, int& KeyAscii, int& KeyCode, int& intEnteros, int& intDecimales,
                   bool& blnNegativo);
/// Pega `texto` en el cuadro por el filtro (Ctrl+V, Mayús+Insert, "Pegar" del menú del cuadro, un
/// texto soltado): como lo haría Ctrl+V con ese portapapeles.
void PegarEnCaja(QLineEdit* Txt, const QString& texto);
/// Muestra junto al control (debajo) lo que admite, sin detener a quien escribe; queda también en
/// su propiedad "AvisoEdicion" hasta el próximo aviso.
void MostrarAviso(QWidget* control, const QString& aviso);
/// ¿Muestra el cuadro menos cifras de las que se escribieron? (se tragó una que no entraba y desde
/// entonces ni se escribió otra cosa ni cambió su texto).
bool CajaDesbordada(const QLineEdit* Txt);
/// Por qué no se toma la cifra de un cuadro (vacío: se toma): la que quedó corta porque se escribieron
/// más cifras de las que el cuadro admite ("La cifra escrita no entra en el cuadro, ..."), la que se
/// está escribiendo y no es una cifra que el cuadro admite (CifraEscrita con los límites de su tipo),
/// o la que no es una cifra (Formato::LeerCifra; así se lee lo que puso la ventana), con `sujeto`
/// ("El importe \"12abc\" no es un número: ...").
QString RechazoCifraCaja(const QLineEdit* Txt, const QString& sujeto);

/// Lo escrito en el editor de una celda de una columna de cifras, leído entero cuando la grilla toma la
/// celda, como al dejar un cuadro: vacío si se toma (el editor queda con la cifra en la forma llana),
/// o el motivo por el que no se toma (el editor vuelve a lo que tenía al entrar).
QString TomarCelda(QLineEdit* editor);

/// Aplica al estado una tecla que el filtro dejó pasar, como lo haría el cuadro (para pruebas y
/// simulaciones): reemplaza la selección por el carácter, respeta el largo máximo; Retroceso
/// borra la selección o el carácter anterior.
void AplicarTecla(CajaTexto& Txt, int KeyAscii);

/// El número con que empieza un texto ("  12.5abc" -> "12.5"; "" si no empieza con un número).
QString PrefijoNumerico(const QString& texto);

/// Filtro de eventos que pasa por Sn_EdicionTxt todo lo que entra a un cuadro: las teclas (pulsada
/// y Supr), el pegado por teclado (Ctrl+V, Mayús+Insert) y por el menú del cuadro, un texto soltado
/// y lo que escribe un método de entrada; Ctrl+A selecciona todo. Al dejar un cuadro numérico lo
/// escrito se lee entero (CifraEscrita): queda en la forma llana o, si no se toma, se dice y el cuadro
/// vuelve a lo que tenía al entrar. Un cuadro con la propiedad "EdicionLibre" (mirada en cada tecla)
/// lo recibe sin filtro.
class FiltroEdicion : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
};

/// Instala el filtro de edición tipada en el cuadro (una sola vez por cuadro).
void InstalarEdicion(QLineEdit* Txt);

/// Habilita el elemento i-1 del grupo por el carácter i de la máscara: "1" habilita, "0"
/// deshabilita, otro carácter no lo toca. La máscara vuelve sin blancos. Un elemento que la
/// máscara alcanza y no existe es un error (los anteriores ya quedaron cambiados).
int Sn_CtrlEnabled(const std::vector<QWidget*>& Controles, QString& strMascara);
/// Desde `intDesde` (que avanza): "1" habilita y cualquier otro carácter deshabilita; con
/// `intHasta` distinto de 0 se detiene al pasarlo.
int Sn_CtrlEnabledInt(const std::vector<QWidget*>& Controles, QString& strMascara, int& intDesde, int intHasta);

template <typename G>
std::vector<QWidget*> Grupo(const G& g) {
    std::vector<QWidget*> v;
    for (const auto& c : g) v.push_back(static_cast<QWidget*>(c));
    return v;
}
template <typename G>
int Sn_CtrlEnabled(const G& Controles, QString& strMascara) { return Sn_CtrlEnabled(Grupo(Controles), strMascara); }
template <typename G>
int Sn_CtrlEnabled(const G& Controles, const QString& mascara) {
    QString m = mascara;
    return Sn_CtrlEnabled(Grupo(Controles), m);
}

/// Resalta el cuadro al entrar: selecciona desde 0 hasta 100 caracteres y lo pinta de cian.
void DataGotFocus(QLineEdit* Txt);

/// Orden de tabulación y tamaño de una ventana de carga: los controles de los marcos "FraData"
/// van primero, marco por marco (los índices dados en ese orden, los demás después), de arriba
/// abajo y de izquierda a derecha. La ventana queda del alto del marco más bajo + 750 twips y
/// del ancho del marco más a la derecha + 200 twips.
void SetTabIndex(QWidget* Formulario, int intFrame1 = 0, int intFrame2 = 0, int intFrame3 = 0,
                 int intFrame4 = 0, int intFrame5 = 0);

} // namespace basFunciones
