/*
 * Keeps a row as a vector of (column, text) pairs in strictly increasing column order, with no
 * empty texts or negative columns. Lookups binary-search that order, and size() and operator== in
 * the header rely on it, so every write has to preserve it.
 */
#include "platform/HojaLeida.h"
#include <algorithm>

FilaLeida::FilaLeida(std::initializer_list<QString> textos) {
    int col = 0;
    for (const QString& t : textos) Poner(col++, t);
}

FilaLeida::FilaLeida(const QStringList& textos) {
    for (int col = 0; col < textos.size(); ++col) Poner(col, textos.at(col));
}

namespace {
bool ColumnaMenor(const std::pair<int, QString>& a, int col) { return a.first < col; }
} // namespace

QString FilaLeida::value(int col) const {
    const auto it = std::lower_bound(celdas_.begin(), celdas_.end(), col, ColumnaMenor);
    return it != celdas_.end() && it->first == col ? it->second : QString();
}

void FilaLeida::Poner(int col, const QString& texto) {
    if (col < 0) return;
    // Filling from left to right takes this path, appending without a search.
    if (!texto.isEmpty() && (celdas_.empty() || celdas_.back().first < col)) {
        celdas_.emplace_back(col, texto);
        return;
    }
    const auto it = std::lower_bound(celdas_.begin(), celdas_.end(), col, ColumnaMenor);
    const bool esta = it != celdas_.end() && it->first == col;
    if (texto.isEmpty()) {
        if (esta) celdas_.erase(it);
    } else if (esta) {
        it->second = texto;
    } else {
        celdas_.emplace(it, col, texto);
    }
}

FilaLeida FilaLeida::DeCeldas(std::vector<std::pair<int, QString>> celdas) {
    // Por columna, y en una misma columna en el orden en que llegaron: vale la última.
    std::stable_sort(celdas.begin(), celdas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    FilaLeida f;
    for (size_t i = 0; i < celdas.size(); ++i) {
        // After the sort, equal columns are adjacent and only the last survives. With (2, "a"),
        // (2, "") the first is skipped and the second is empty, so column 2 ends up absent.
        if (celdas[i].first < 0 || (i + 1 < celdas.size() && celdas[i + 1].first == celdas[i].first)) continue;
        if (!celdas[i].second.isEmpty()) f.celdas_.push_back(std::move(celdas[i]));
    }
    return f;
}
