<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>ad_floor</title>
<style>html,body{margin:0;background:transparent} a,img{display:block;border:0}</style>
</head><body>
<a href="http://{{host}}/apps/sky-garden/"><img src="http://{{host}}/images/ad_floor.png" alt="Sky Garden: grow a garden on the clouds"></a>
</body></html>
