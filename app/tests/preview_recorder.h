// Test helper: stands in for a picture viewer reached by name (FileName, CLS) and records use.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class PreviewRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)

public:
    QString FileName() const { return fileName_; }
    void setFileName(const QString &fileName)
    {
        fileName_ = fileName;
        loads.append(fileName);
    }
    Q_INVOKABLE void CLS()
    {
        fileName_.clear();
        ++clears;
    }

    QStringList loads;
    int clears = 0;

private:
    QString fileName_;
};
