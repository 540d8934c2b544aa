#pragma once
// La cuenta de la calculadora, sin ventanas: un número en pantalla, un operador pendiente, el
// operando anterior y una memoria, todos guardados como texto y pasados a double en cada
// operación. La ventana (FrmCalculadora) solo traduce botones y teclas a estos pasos.
#include <QString>

class Calculadora {
public:
    /// Texto que muestra la pantalla cuando una operación falla (con el blanco final).
    static const QString TextoError;

    Calculadora();

    /// Lectura del número que empieza el texto, sin importar la configuración regional: signo,
    /// dígitos, un "." decimal y un exponente; se detiene en el primer carácter que no sigue;
    /// un texto vacío o sin número lee 0.
    static double LeerNumero(const QString& texto);
    /// El número como texto: hasta 15 cifras significativas, con "." decimal y con exponente
    /// para los muy grandes o muy chicos ("1E+15", "1E-05").
    static QString TextoNumero(double valor);

    // Pasos de los botones y las teclas.
    void Digito(int d);
    void Punto();
    /// Operadores "+", "-", "x", "/".
    void Operador(QChar o);
    void Igual();
    void Borrar();      // CE
    /// Saca el último carácter; false (y nada cambia) cuando la pantalla está vacía.
    bool Retroceso();
    void CambiarSigno();
    void Raiz();
    void MemoriaSumar();     // M+
    void MemoriaRestar();    // M-
    void MemoriaLeer();      // MR
    void MemoriaBorrar();    // MC

    QString Pantalla() const { return pantalla_; }
    /// El importe con que se abre la calculadora (o cualquier texto que el llamador ponga).
    void SetPantalla(const QString& texto) { pantalla_ = texto; }
    /// El último operador pulsado (se sigue mostrando después del "=").
    QString Indicador() const { return indicador_; }
    QString Memoria() const { return memoria_; }
    bool Escribiendo() const { return escribiendo_; }
    /// El número de la pantalla (lo que se entrega al llamador).
    double Valor() const { return LeerNumero(pantalla_); }

private:
    void AplicarPendiente();
    void Falla();
    /// Pone el resultado en la pantalla; un resultado que no es un número finito es una falla.
    void Resultado(double r);

    QString pantalla_ = QStringLiteral("0");
    QString indicador_;
    QString pendiente_;
    QString anterior_ = QStringLiteral("0");
    QString memoria_ = QStringLiteral("0");
    bool escribiendo_ = true;
    bool punto_ = false;
};
