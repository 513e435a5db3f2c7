/*
 * Holds raw pointers in a std::vector and keeps one reference per slot: pushBack and insert
 * retain, erase, clear and the destructor release, a copy retains every element again, and a move
 * hands the references over without touching counts.
 */
#pragma once
// A container of Ref-derived pointers that retains what it holds.
#include <algorithm>
#include <vector>

namespace cocos2d {

template <class T>
class Vector
{
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    explicit Vector(size_t capacity) { _data.reserve(capacity); }
    Vector(const Vector& other) : _data(other._data) { retainAll(); }
    // The moved-from vector is left empty, so its destructor releases nothing.
    Vector(Vector&& other) noexcept : _data(std::move(other._data)) {}
    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // Retaining other's elements before clear releases this vector's means each of them
            // keeps at least the references it had throughout the assignment.
            for (T object : other._data)
                object->retain();
            clear();
            _data = other._data;
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }
    ~Vector() { clear(); }

    void pushBack(T object)
    {
        object->retain();
        _data.push_back(object);
    }
    void insert(size_t index, T object)
    {
        object->retain();
        _data.insert(_data.begin() + static_cast<long>(index), object);
    }
    T at(size_t index) const { return _data.at(index); }
    T front() const { return _data.front(); }
    T back() const { return _data.back(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    void reserve(size_t n) { _data.reserve(n); }
    bool contains(T object) const { return std::find(_data.begin(), _data.end(), object) != _data.end(); }
    long getIndex(T object) const
    {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : static_cast<long>(it - _data.begin());
    }
    // Only the first occurrence is removed; a pointer added twice holds two references and needs
    // two erases.
    void eraseObject(T object)
    {
        auto it = std::find(_data.begin(), _data.end(), object);
        if (it != _data.end())
            erase(it);
    }
    iterator erase(iterator it)
    {
        // The element leaves the vector before release, so if release destroys it the vector no
        // longer lists it.
        T object = *it;
        iterator next = _data.erase(it);
        object->release();
        return next;
    }
    void erase(size_t index) { erase(_data.begin() + static_cast<long>(index)); }
    void clear()
    {
        // Swapping into a local first empties the vector before any release runs, so code run by a
        // release sees an empty vector.
        std::vector<T> old;
        old.swap(_data);
        for (T object : old)
            object->release();
    }
    iterator begin() { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator begin() const { return _data.begin(); }
    const_iterator end() const { return _data.end(); }

private:
    void retainAll()
    {
        for (T object : _data)
            object->retain();
    }

    std::vector<T> _data;
};

}  // namespace cocos2d
