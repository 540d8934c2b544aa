#pragma once
// La ventana de progreso del programa para los procesos largos (un resumen de todas las cuentas,
// un listado grande, un archivo de impuestos): título, texto, barra y "Cancelar".
//
//  - Avanzar() entre registros: mueve la barra, atiende los eventos de las ventanas (cada tanto,
//    no en cada registro) y lanza ErrorErp(Err::Cancelado) si el usuario pulsó "Cancelar".
//  - Leer(): una consulta larga corre en otro hilo, en una conexión propia, mientras la ventana
//    sigue respondiendo; "Cancelar" corta la sentencia en el motor (SQLite y PostgreSQL) y Leer
//    lanza Err::Cancelado. La función de lectura solo lee (grabar bajo ella es un error), no
//    toca ventanas y ve lo ya grabado (no una transacción abierta de otro hilo). Dentro de una
//    transacción abierta del hilo que llama corre en el mismo hilo, sin corte.
//  - Correr(): el alcance entero; devuelve false si se canceló (no se imprime nada).
//  - Sin ventanas (un trabajo desatendido sin pantalla) hace lo mismo sin mostrar nada.
//  - Las pruebas instalan un Guion: pulsa "Cancelar" en un paso o durante una lectura y anota lo
//    que pasó.
#include "core/datos/basConexiones.h"
#include "core/datos/Recordset.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class FrmProgreso;

class Progreso {
public:
    /// Abre la ventana. `total` = cantidad de pasos (0 = sin total conocido: barra ocupada).
    explicit Progreso(const QString& titulo, int total = 0);
    ~Progreso();
    Progreso(const Progreso&) = delete;
    Progreso& operator=(const Progreso&) = delete;

    void Total(int total);
    /// El renglón de texto sobre la barra ("Cliente 1234", "Leyendo movimientos...").
    void Texto(const QString& texto);
    /// Un paso más. Lanza ErrorErp(Err::Cancelado) si se pidió cancelar.
    void Avanzar(int pasos = 1);
    /// Lanza ErrorErp(Err::Cancelado) si se pidió cancelar (sin avanzar).
    void Verificar();
    bool Cancelado() const;
    /// Lo mismo que pulsar "Cancelar" (corta también la lectura en curso).
    void Cancelar();

    /// Corre `lectura` fuera del hilo de las ventanas (ver arriba) y devuelve su resultado.
    Recordset Leer(const std::function<Recordset()>& lectura);
    /// Atajo: una sola consulta con sus valores ligados.
    Recordset Leer(const QString& sql, const basConexiones::Valores& valores = {}, const QString& base = {});

    /// Abre la ventana, corre `proceso` y la cierra. Devuelve false si el usuario canceló; otro
    /// error pasa tal cual.
    static bool Correr(const QString& titulo, const std::function<void(Progreso&)>& proceso, int total = 0);

    /// Guion de pruebas (mientras está instalado, vale para toda ventana de progreso).
    struct Guion {
        int cancelarEnPaso = -1;            // pulsa "Cancelar" al llegar a ese paso (1 = el primero)
        int cancelarEnLecturaTrasMs = -1;   // pulsa "Cancelar" a esos milisegundos de empezar una lectura
        int demorarLecturaMs = 0;           // el hilo de lectura espera eso antes de leer (o hasta el corte)
        // Lo que pasó:
        QStringList titulos;                // de cada ventana abierta
        int pasos = 0;
        int lecturas = 0;
        int vueltasEnLectura = 0;           // veces que la ventana atendió sus eventos durante las lecturas
        bool cancelado = false;             // se pulsó "Cancelar"
        bool ventanaVisible = false;        // la ventana llegó a mostrarse
    };
    static void Guionar(Guion* guion);   // nullptr lo quita

private:
    void atender(bool forzar);
    std::unique_ptr<FrmProgreso> ventana_;
    basConexiones::Interruptor interruptor_;
    int total_ = 0;
    int hechos_ = 0;
    qint64 ultimaAtencion_ = -1;
};
