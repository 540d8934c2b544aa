#pragma once
// GrillaArreglo: una grilla de la corrección manual de un asiento tal como la ven las rutinas que
// la cargan y la graban (clsCtaCte, sección de los arreglos). Es lo que la grilla de la ventana
// muestra, sin la ventana: los nombres de las columnas de la tabla (la fila 0 de la grilla, en el
// orden de la tabla) y los textos de cada fila de datos. La columna 0 es el id de la fila; una
// fila agregada lleva "0". La ventana la copia a su grilla al cargar y la vuelve a leer al grabar;
// las pruebas la arman a mano.
//
//   GrillaArreglo asientos;
//   ctacte.getRegistrosAsiento(12000045, asientos, cuentas, iva, fabrica, 0);
//   asientos.PonerCelda(0, asientos.Columna("Debe"), "1,500.00");
//   asientos.Agregar();                                  // una fila nueva ("0" en la columna 0)
//   ctacte.GrabarArreglos(12000045, asientos, cuentas, iva, fabrica, 0);
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

struct GrillaArreglo {
    struct Fila {
        QStringList celdas;
        /// Se muestra y nunca se graba (una fila de un ejercicio cerrado).
        bool soloLectura = false;
    };

    /// Nombres de las columnas; vacía = una grilla sin cargar (no se graba nada de ella).
    QStringList titulos;
    std::vector<Fila> filas;
    /// Anchos (twips) que pide la carga para algunas columnas; 0 = oculta.
    QMap<int, int> anchos;
    /// El tipo de entrada de las columnas de cifras con decimales ("N(-15,2)" un importe, "N(-14,4)" una
    /// cantidad, una tasa o un precio unitario): su celda se edita con la edición común de las cifras.
    QMap<int, QString> tipos;

    bool SinColumnas() const { return titulos.isEmpty(); }
    int Filas() const { return int(filas.size()); }
    /// Columna de ese nombre, sin distinguir mayúsculas; -1 si no está.
    int Columna(const QString& titulo) const {
        for (int c = 0; c < titulos.size(); ++c)
            if (titulos[c].compare(titulo, Qt::CaseInsensitive) == 0) return c;
        return -1;
    }
    /// Texto de una celda (vacío fuera de la grilla).
    QString Celda(int fila, int col) const {
        if (fila < 0 || fila >= Filas()) return QString();
        return filas[size_t(fila)].celdas.value(col);
    }
    void PonerCelda(int fila, int col, const QString& texto) {
        if (fila < 0 || fila >= Filas() || col < 0 || col >= titulos.size()) return;
        QStringList& c = filas[size_t(fila)].celdas;
        while (c.size() <= col) c << QString();
        c[col] = texto;
    }
    /// Agrega una fila nueva: "0" en la columna 0 y las demás vacías. Sin columnas no hace nada.
    void Agregar() {
        if (SinColumnas()) return;
        Fila f;
        f.celdas << QStringLiteral("0");
        while (f.celdas.size() < titulos.size()) f.celdas << QString();
        filas.push_back(f);
    }
    /// Sin columnas ni filas.
    void Vaciar() {
        titulos.clear();
        filas.clear();
        anchos.clear();
    }
};
