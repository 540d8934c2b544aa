#pragma once
// Edición tipada de cuadros de texto, habilitación de grupos de controles por máscara y orden de
// tabulación de las ventanas de carga.
//
// El tipo de entrada de un cuadro vive en su propiedad "Tag": C(n) texto de hasta n caracteres en
// mayúsculas ("C()" sin límite), N(p,s) número de p enteros y s decimales (un "-" en el tipo
// permite el signo menos adelante), "F()", "H()", "B()" sin filtro. Un Tag vacío se vuelve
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
};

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

/// El mismo filtro sobre un cuadro real (Tag en la propiedad "Tag", portapapeles del sistema).
void Sn_EdicionTxt(QLineEdit* Txt, int& KeyAscii, int& KeyCode, int& intEnteros, int& intDecimales,
                   bool& blnNegativo);

/// Aplica al estado una tecla que el filtro dejó pasar, como lo haría el cuadro (para pruebas y
/// simulaciones): reemplaza la selección por el carácter, respeta el largo máximo; Retroceso
/// borra la selección o el carácter anterior.
void AplicarTecla(CajaTexto& Txt, int KeyAscii);

/// El número con que empieza un texto ("  12.5abc" -> "12.5"; "" si no empieza con un número).
QString PrefijoNumerico(const QString& texto);

/// Filtro de eventos que pasa las teclas de un cuadro por Sn_EdicionTxt (pulsada y Supr); un
/// cuadro con la propiedad "EdicionLibre" (mirada en cada tecla) las recibe sin filtro.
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
