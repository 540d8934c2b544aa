#pragma once
// HojaLeida: la hoja de un libro de planilla tal como la leen los lectores de libros (LibroXlsx,
// y los que pasan a texto las celdas de LibroXls): una fila por cada fila de la hoja, desde la 1,
// hasta la última con celdas, y en cada fila solo las celdas que tienen texto. Una celda que la
// fila no trae es un texto vacío, así una celda escrita en la columna XFD no ocupa las 16.383 de
// antes.
//
//   const HojaLeida hoja = LibroXlsx::LeerHojaActiva(ruta);
//   for (const FilaLeida& fila : hoja) ... fila.value(1) ...          // columna B (desde 0)
//   for (const auto& [col, texto] : fila.Celdas()) ...                 // solo las que tienen texto
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

class FilaLeida {
public:
    FilaLeida() = default;
    /// Las celdas desde la columna A (las vacías no se guardan).
    FilaLeida(std::initializer_list<QString> textos);
    explicit FilaLeida(const QStringList& textos);

    /// El texto de la celda (columna desde 0); vacío si la fila no la trae.
    QString value(int col) const;
    /// La última columna con texto + 1 (0 en una fila vacía).
    int size() const { return celdas_.empty() ? 0 : celdas_.back().first + 1; }
    bool isEmpty() const { return celdas_.empty(); }
    /// Las celdas con texto, por columna creciente.
    const std::vector<std::pair<int, QString>>& Celdas() const { return celdas_; }

    /// Pone el texto de una celda; uno vacío la quita.
    void Poner(int col, const QString& texto);
    /// La fila de celdas (columna, texto) en cualquier orden: una columna repetida queda con el
    /// último texto y las vacías no se guardan.
    static FilaLeida DeCeldas(std::vector<std::pair<int, QString>> celdas);

    bool operator==(const FilaLeida& o) const { return celdas_ == o.celdas_; }

private:
    std::vector<std::pair<int, QString>> celdas_;
};

using HojaLeida = QList<FilaLeida>;
