#pragma once
// "Calculadora": ventana modal que una pantalla abre sobre uno de sus importes. Empieza con el
// importe del llamador, se opera con el mouse o el teclado, e Insert entrega el resultado en
// Globales::ValorCalculadora y cierra; Suprimir o la cruz cierran sin entregar nada.
//
// Apertura (la usa el arqueo de caja con su botón "C"):
//     FrmCalculadora f(this);               // vacía ValorCalculadora, memoria "0", pantalla "0"
//     f.SetDisplay(importe);                // el importe del campo, como texto
//     f.exec();
//     if (!Globales::ValorCalculadora.isNull()) campo = Globales::ValorCalculadora.toDouble();
// o, en una línea, FrmCalculadora::Calcular(this, importe), que devuelve ese mismo valor.
#include "Calculadora.h"
#include <QDialog>
#include <QVariant>
#include <vector>

class QLabel;
class QPushButton;
class ucImage;

class FrmCalculadora : public QDialog {
    Q_OBJECT
public:
    explicit FrmCalculadora(QWidget* padre = nullptr);

    /// Abre la calculadora sobre `importe` y devuelve lo que el usuario llevó (nulo si nada).
    static QVariant Calcular(QWidget* padre, const QString& importe);

    /// Texto de la ayuda (botón "?").
    static QString TextoAyuda();

    /// Pone el importe del llamador en la pantalla.
    void SetDisplay(const QString& texto);
    QString Display() const;
    const Calculadora& Cuenta() const { return cuenta_; }

    QLabel* lblDisplay;
    QLabel* Label1;
    std::vector<QPushButton*> cmdNumber;     // "0".."9"
    std::vector<QPushButton*> cmdOperator;   // "+", "-", "x", "/"
    QPushButton* cmdIsEqualTo;
    QPushButton* cmdDot;
    QPushButton* cmdCE;
    QPushButton* cmdSqrt;
    QPushButton* cmdPlusOrMinus;
    QPushButton* Command1;                   // "Back"
    std::vector<QPushButton*> cmdMemory;     // "MR", "MC", "M-", "M+"
    QPushButton* Command2;                   // ayuda
    /// Teclado de imágenes: 0-9 dígitos, 10 ".", 11 "+", 12 "-", 13 "x", 14 "/", 15 "CE",
    /// 16 "=", 17 la placa del teclado (no hace nada).
    std::vector<ucImage*> Img;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    /// Una tecla por lo que escribe; true si la calculadora la usó.
    bool Tecla(QKeyEvent* k);
    void Img_Click(int indice);
    /// Lleva el valor al llamador y cierra (Insert).
    void Llevar();
    void Mostrar();
    void Igual();
    void Retroceso();
    void Ayuda();

    Calculadora cuenta_;
};
