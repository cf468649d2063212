#pragma once

// A profile file of its own for each test, in a temporary folder.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "platform/core/WindowPlacement.h"

// A placement with the given show state and normal rectangle; the minimised and maximised
// positions are those of a window that never had them (-1, -1 and -4, -4).
inline platform::WindowPlacement Placement(int32_t showCmd, platform::PlacementRect normal) {
    platform::WindowPlacement p;
    p.showCmd = showCmd;
    p.ptMinPosition = {-1, -1};
    p.ptMaxPosition = {-4, -4};
    p.rcNormalPosition = normal;
    return p;
}

class ProfileFile {
  public:
    QString Path() const { return m_dir.filePath(QStringLiteral("Corvane.ini")); }

    void Write(const QByteArray& bytes) const {
        QFile file(Path());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QByteArray Read() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The section headers in the order the file holds them.
    std::vector<std::string> Sections() const {
        std::vector<std::string> names;
        for (const QByteArray& line : Read().split('\n'))
            if (line.startsWith('['))
                names.push_back(line.mid(1, line.indexOf(']') - 1).toStdString());
        return names;
    }
    // The "KEY=value" lines of one section, in file order.
    std::vector<std::string> Lines(const std::string& section) const {
        std::vector<std::string> lines;
        bool inSection = false;
        for (const QByteArray& line : Read().split('\n')) {
            if (line.startsWith('['))
                inSection = line == QByteArray::fromStdString("[" + section + "]");
            else if (inSection && !line.isEmpty())
                lines.push_back(line.toStdString());
        }
        return lines;
    }

  private:
    QTemporaryDir m_dir;
};
