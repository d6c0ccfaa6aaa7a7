// imaging: Base64 coding of byte strings with one of the ten coding tables
// (base64_coding_tables.h), line breaking of coded text and removal of the line breaks.
//
// The picture viewer decodes Base64 picture text with DecodeB64 and hands the bytes on as an
// image file in memory. Coding reports its progress and the milliseconds it took through the
// synchronous signals Progress and WorkingTime; a handler runs before the coding goes on and
// cannot disturb it: the input, the active table and the result are taken apart from the
// caller's objects for the length of one call.
//
// Decoding never fails. Bytes that are no symbol of the table decode as the value 63, a CR LF
// (or a lone LF) directly before a group of four is passed over, a missing symbol at the end
// decodes as zero bits, and trailing pads are cut away together with the bytes they stand for.
#pragma once

#include "imaging/base64_coding_tables.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class Base64Encoding : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ActiveCodingTable READ ActiveCodingTable WRITE setActiveCodingTable)

public:
    explicit Base64Encoding(QObject *parent = nullptr);

    // The index 0-9 of the table in use; 0 after creation.
    int ActiveCodingTable() const { return activeCodingTable_; }
    // Selects table n. An index outside 0-9 is refused: the active table stays and false is
    // returned.
    bool setActiveCodingTable(int n);

    // Codes byt into byterg (four symbols for every started group of three bytes, pads filling
    // the last group). An empty input empties byterg and raises no signal.
    void EncodeB64(const QByteArray &byt, QByteArray &byterg);
    // Decodes the coded bytes byt into ergbuf. An empty input empties ergbuf and raises no
    // signal.
    void DecodeB64(const QByteArray &byt, QByteArray &ergbuf);

    // Codes the bytes of txt; data receives the coded text, each symbol the Latin-1 character
    // of its byte.
    void EncodeB64Str(const QByteArray &txt, QString &data);
    // Decodes the coded text txt (taken as Latin-1, see Str2ByteArray) into data.
    void DecodeB64Str(const QString &txt, QByteArray &data);

    // ByteArray receives one byte per character of StringIn: its Latin-1 code, "?" for a
    // character outside Latin-1. This is the conversion under which coded text and its bytes
    // correspond one to one for every table.
    static void Str2ByteArray(const QString &StringIn, QByteArray &ByteArray);
    // data receives the bytes unchanged: a byte string is already the form that the picture
    // loaders take.
    static void ByteArray2Str(const QByteArray &ByteArray, QByteArray &data);
    static QByteArray ByteArray2Str(const QByteArray &ByteArray);

    // Copies InArray in lines of CharsPerLine bytes with CR LF after every complete line; a last,
    // shorter line gets no line break. A CharsPerLine below 1 breaks no lines: OutArray receives
    // InArray unchanged.
    static void Span(int CharsPerLine, const QByteArray &InArray, QByteArray &OutArray);
    // Copies every byte of ArrayIn that is neither CR nor LF into ArrayOut.
    static void Unspan(const QByteArray &ArrayIn, QByteArray &ArrayOut);

signals:
    // idx: the first input index of the group just done (0 at the start, the input length at
    // the end).
    void Progress(int idx);
    // txt is "Encode" or "Decode"; mSecs the whole milliseconds the call took.
    void WorkingTime(const QString &txt, int mSecs);

private:
    void BuildCodingTables();

    int16_t activeCodingTable_ = 0;
    char padByte_ = '=';
    std::array<uint8_t, 64> encodeTable_{};
    std::array<uint8_t, 256> decodeTable_{};
};
